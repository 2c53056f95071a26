#include "foundation/json/j_token.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/json/json.h"

namespace ZyPlugin::Data::Json {
namespace {

template <class E, class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(JTokenTest, DottedPathWalksKeysAndIndices) {
  auto root = JObject::Parse(R"({"a":{"b":[10,20]}})");
  EXPECT_EQ(root->Get("a.b.1")->AsInt(), 20);
  auto missing = root->Get("a.c.1");
  EXPECT_TRUE(missing->IsNone());
  EXPECT_EQ(missing->Name(), "1");
  EXPECT_EQ(root->Get("a.x")->Name(), "x");
  EXPECT_EQ(ErrorOf<JIndexOutOfRangeException>([&] { root->Get("a.b.5"); }),
            "Index 5 out of array range! (count=2,name=\"b\")");
  EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { root->Get("a.b.x"); }),
            "Try to do Get[string]() on Array token! (name=\"b\")");
  // On a value node the whole path names the result.
  EXPECT_EQ((*root)["a"]->Get("b.0")->Get("p.q")->Name(), "p.q");
  // An object answers an index with the member named by its digits.
  auto numbered = JObject::Parse(R"({"3":"three"})");
  EXPECT_EQ((*numbered)[3]->AsString(), "three");
  EXPECT_EQ(numbered->Get("3")->AsString(), "three");
}

TEST(JTokenTest, MissingKeyYieldsANamedNoneThatAnswersDefaults) {
  auto object = JObject::New();
  JToken::Ptr none = (*object)["level"];
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->IsNone());
  EXPECT_FALSE(none->IsValid());
  EXPECT_EQ(none->OptInt(7), 7);
  EXPECT_EQ(none->GetInt(), std::nullopt);
  EXPECT_EQ(none->OptString(), "");
  EXPECT_EQ(none->OptObject()->Count(), 0);
  EXPECT_EQ(none->GetObject(), nullptr);
  EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { none->AsInt(); }),
            "Try to do AsInt() on None token! (name=\"level\")");
  EXPECT_FALSE(JToken::Equal(none, nullptr));
  // Lookups chain through a missing key without failing.
  EXPECT_EQ(object->Get("a.b.c")->OptLong(-1), -1);
  EXPECT_EQ(object->Count(), 0);
}

TEST(JTokenTest, AccessorFamiliesPerClass) {
  auto text = JToken::Create("12");
  EXPECT_EQ(text->OptInt(0), 12);
  EXPECT_EQ(text->GetInt(), std::nullopt);
  EXPECT_THROW(text->AsInt(), JInvalidTypeException);
  EXPECT_EQ(JToken::Create("abc")->OptInt(5), 5);
  EXPECT_EQ(text->AsString(), "12");

  EXPECT_EQ(JToken::Create(2.9f)->AsInt(), 2);
  EXPECT_EQ(JToken::Create(-2.9)->AsInt(), -2);
  EXPECT_EQ(JToken::Create(int64_t{4294967297})->AsInt(), 1);
  EXPECT_EQ(JToken::Create(3e10)->AsInt(), INT32_MAX);
  EXPECT_EQ(JToken::Create(-3e30f)->AsLong(), INT64_MIN);
  EXPECT_EQ(JToken::Create(std::nan(""))->AsLong(), 0);
  EXPECT_EQ(JToken::Create(7)->AsDouble(), 7.0);
  EXPECT_EQ(JToken::Create(7)->GetFloat(), 7.0f);

  auto yes = JToken::Create(true);
  EXPECT_EQ(yes->OptString("x"), "True");
  EXPECT_EQ(yes->ToString(), "True");
  EXPECT_THROW(yes->AsInt(), JInvalidTypeException);
  EXPECT_EQ(yes->OptInt(3), 3);
  EXPECT_EQ(std::get<bool>(yes->AsValue()), true);

  auto null = JToken::Create(nullptr);
  EXPECT_TRUE(null->IsNull());
  EXPECT_EQ(null->OptBool(true), true);
  EXPECT_EQ(null->ToString(), "null");
  EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { null->AsObject(); }), "Try to do AsObject() on Null token! (name=\"\")");
  EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { JToken::Create(1)->Count(); }),
            "Try to do Count() on Number token! (name=\"\")");
  EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { (*JToken::Create(1))["k"]; }),
            "Try to do Get[string]() on Number token! (name=\"\")");
  EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { JToken::Create("s")->Set(0, 1); }),
            "Try to do Set[int]() on String token! (name=\"\")");

  auto object = JObject::New();
  EXPECT_EQ(object->AsObject(), object);
  EXPECT_EQ(object->OptObject(nullptr), object);
  EXPECT_EQ(object->ToJson(), object);
  EXPECT_EQ(object->GetArray(), nullptr);
  EXPECT_NE(object->OptArray(), nullptr);
  EXPECT_EQ(object->AsCollection(), object);
}

enum class Mode { Easy = 0, Hard = 2 };

TEST(JTokenTest, EnumsComeFromIntegers) {
  EXPECT_EQ(JToken::Create(2)->AsEnum<Mode>(), Mode::Hard);
  EXPECT_EQ(static_cast<int>(JToken::Create(5)->AsEnum<Mode>()), 5);
  EXPECT_EQ(JToken::Create("2")->OptEnum(Mode::Easy), Mode::Hard);
  EXPECT_EQ(JObject::New()->Get("m")->OptEnum(Mode::Hard), Mode::Hard);
}

TEST(JTokenTest, EqualityByClassAndPayload) {
  EXPECT_FALSE(JToken::Equal(JToken::Create(1), JToken::Create(int64_t{1})));
  EXPECT_FALSE(JToken::Equal(JToken::Create(1), JToken::Create(1.0f)));
  EXPECT_TRUE(JToken::Equal(JToken::Create(1), JToken::Create(1)));
  EXPECT_TRUE(JToken::Equal(JToken::Create("a"), JToken::Create(std::string("a"))));
  EXPECT_TRUE(JToken::Equal(JToken::Create(nullptr), JToken::Create(nullptr)));
  EXPECT_TRUE(JToken::Equal(JToken::Create(0.0f), JToken::Create(-0.0f)));
  EXPECT_FALSE(JToken::Equal(JToken::Create(std::nanf("")), JToken::Create(std::nanf(""))));
  EXPECT_FALSE(JToken::Equal(JObject::New(), JObject::New()));
  EXPECT_FALSE(JToken::Equal(JArray::New(), JArray::New()));
  auto none = (*JObject::New())["x"];
  EXPECT_TRUE(JToken::Equal(none, (*JObject::New())["y"]));
  EXPECT_FALSE(JToken::Equal(none, JToken::Create(nullptr)));
  EXPECT_TRUE(JToken::Equal(nullptr, nullptr));
  auto object = JObject::Parse(R"({"n":null})");
  EXPECT_TRUE(*(*object)["n"] == *JToken::Create(nullptr));
  EXPECT_EQ(JToken::Create("a")->GetHashCode(), JToken::Create("a")->GetHashCode());
  EXPECT_EQ(JToken::Create(0.0)->GetHashCode(), JToken::Create(-0.0)->GetHashCode());
}

TEST(JTokenTest, SetterStoresRenamesAndKeepsPositions) {
  auto object = JObject::New();
  object->Set("a", 1);
  object->Set("b", 2);
  object->Set("a", 3);
  EXPECT_EQ(object->Keys(), (std::vector<std::string>{"a", "b"}));
  object->Set("k", nullptr);
  object->Set("p", JToken::Ptr());
  EXPECT_EQ(object->Count(), 4);
  EXPECT_EQ(object->ToString(), R"({"a":3,"b":2,"k":null,"p":null})");

  auto node = JToken::Create("v");
  object->Set("first", node);
  EXPECT_EQ(node->Name(), "first");
  EXPECT_EQ((*object)["first"], node);
  object->Set("second", node);
  EXPECT_EQ(node->Name(), "second");
  // Each member is written under its own key, whatever the shared node was last named.
  EXPECT_EQ(object->ToString(), R"({"a":3,"b":2,"k":null,"p":null,"first":"v","second":"v"})");
  EXPECT_EQ(object->Copy()->ToString(), object->ToString());

  auto none = (*object)["absent"];
  object->Set("none", none);
  EXPECT_EQ(object->Count(), 7);
  EXPECT_TRUE((*object)["none"]->IsNone());
  EXPECT_TRUE(object->ToString().ends_with(R"("none":null})"));

  EXPECT_TRUE(object->Remove("a"));
  EXPECT_FALSE(object->Remove("a"));
  EXPECT_EQ(object->Keys().front(), "b");
  object->Set(9, "nine");
  EXPECT_EQ((*object)["9"]->AsString(), "nine");
}

TEST(JTokenTest, LargeObjectsKeepOrderAndLookupsThroughRemovals) {
  auto object = JObject::New();
  for (int i = 0; i < 100; ++i) object->Set("key" + std::to_string(i), i);
  for (int i = 0; i < 100; i += 3) EXPECT_TRUE(object->Remove("key" + std::to_string(i)));
  object->Set("key1", "again");
  EXPECT_EQ(object->Count(), 66);
  EXPECT_EQ(object->Keys().front(), "key1");
  EXPECT_EQ((*object)["key1"]->AsString(), "again");
  EXPECT_EQ((*object)["key50"]->AsInt(), 50);
  EXPECT_TRUE((*object)["key51"]->IsNone());
  object->Clear();
  EXPECT_EQ(object->Count(), 0);
  EXPECT_TRUE((*object)["key50"]->IsNone());

  // The empty key, parsed and looked up in an object large enough to be indexed.
  std::string text = "{\"\":0";
  for (int i = 1; i < 30; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
  auto parsed = JObject::Parse(text + ",\"\":\"last\"}");
  EXPECT_EQ(parsed->Count(), 30);
  EXPECT_EQ((*parsed)[""]->AsString(), "last");
  EXPECT_EQ((*parsed)["k29"]->AsInt(), 29);
}

TEST(JTokenTest, ArraysStoreNodesAndCompareByEquals) {
  auto array = JArray::New({1, "two", nullptr});
  array->Add(JToken::Ptr());
  array->Insert(0, 0.5);
  EXPECT_EQ(array->ToString(), R"([0.5,1,"two",null,null])");
  EXPECT_EQ(array->IndexOf(JToken::Create("two")), 2);
  EXPECT_TRUE(array->Contains(JToken::Create(nullptr)));
  EXPECT_FALSE(array->Contains(JToken::Create(int64_t{1})));
  EXPECT_TRUE(array->Remove(JToken::Create(1)));
  EXPECT_FALSE(array->Remove(JToken::Create(1)));
  array->RemoveAt(0);
  EXPECT_EQ(array->ToString(), R"(["two",null,null])");
  array->Set(1, 5);
  array->Set("2", 6);
  EXPECT_EQ((*array)["1"]->AsInt(), 5);
  EXPECT_EQ(array->ToString(), R"(["two",5,6])");
  EXPECT_THROW((*array)[3], JIndexOutOfRangeException);
  EXPECT_THROW((*array)[-1], JIndexOutOfRangeException);
  EXPECT_THROW(array->RemoveAt(3), JIndexOutOfRangeException);
  EXPECT_EQ(array->First()->AsString(), "two");
  EXPECT_EQ(array->Last()->AsInt(), 6);
  EXPECT_EQ(JArray::New()->First(), nullptr);
  EXPECT_EQ(array->ToList<std::string>([](const JToken::Ptr& t) { return t->OptString(); }),
            (std::vector<std::string>{"two", "5", "6"}));
  // An element keeps its name when stored in an array.
  auto named = JToken::Create(1);
  named->SetName("kept");
  array->Add(named);
  EXPECT_EQ(named->Name(), "kept");
}

struct Record : IToJson {
  int id;
  explicit Record(int i) : id(i) {}
  std::shared_ptr<JObject> ToJson() const override { return JObject::New({{"id", id}}); }
};

TEST(JTokenTest, CreateConvertsPlainValuesAndSequences) {
  auto ints = JToken::Create(std::vector<int>{1, 2});
  ASSERT_TRUE(ints->IsArray());
  EXPECT_EQ(ints->Count(), 2);
  EXPECT_EQ(typeid(*(*ints)[0]), typeid(JInt));
  EXPECT_EQ(typeid(*JToken::Create(int64_t{1})), typeid(JLong));
  EXPECT_EQ(typeid(*JToken::Create(uint8_t{1})), typeid(JInt));
  EXPECT_EQ(typeid(*JToken::Create(1.0f)), typeid(JFloat));
  EXPECT_EQ(typeid(*JToken::Create(1.0)), typeid(JDouble));
  EXPECT_TRUE(JToken::Create(std::optional<int>())->IsNull());
  EXPECT_EQ(JToken::Create(std::optional<int>(4))->AsInt(), 4);
  EXPECT_TRUE(JToken::Create(static_cast<const char*>(nullptr))->IsNull());
  auto node = JToken::Create(1);
  EXPECT_EQ(JToken::Create(node), node);

  auto any = JToken::FromAny(std::vector<std::any>{1, std::string("s"), 2.5f, std::any(), JObject::New()});
  EXPECT_EQ(any->ToString(), R"([1,"s",2.5,null,{}])");
  EXPECT_EQ(JToken::FromAny(std::optional<bool>(true))->ToString(), "True");
  EXPECT_EQ(ErrorOf<JInvalidTypeException>([] { JToken::FromAny(short{1}); }),
            "Can not cast from short to ZyPlugin::Data::Json::JToken!");

  std::vector<Record> records{Record(1), Record(2)};
  EXPECT_EQ(JArray::From(records)->ToString(), R"([{"id":1},{"id":2}])");
  EXPECT_EQ(JArray::From(records, [](const Record& r) { return r.id * 10; })->ToString(), "[10,20]");
  auto array = JArray::New();
  array->AddRange(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(array->ToString(), R"(["a","b"])");
}

TEST(JTokenTest, CopyIsDeepAndUnnamed) {
  auto original = JObject::Parse(R"({"o":{"l":[1,{"x":true}]},"s":"t"})");
  auto copy = original->Copy();
  EXPECT_EQ(copy->ToString(), original->ToString());
  EXPECT_NE((*copy)["o"], (*original)["o"]);
  copy->Get("o.l.1")->Set("x", false);
  EXPECT_TRUE(original->Get("o.l.1.x")->AsBool());
  EXPECT_EQ(copy->Name(), "");
  EXPECT_EQ((*copy)["s"]->Name(), "s");
  EXPECT_EQ(copy->Get("o.l.0")->Name(), "");
  JToken::Ptr as_token = original;
  EXPECT_EQ(as_token->Copy()->ToString(), original->ToString());
}

TEST(JTokenTest, MergeByKeyAndIndex) {
  auto target = JObject::Parse(R"({"a":1,"o":{"p":1},"l":[1,2,3],"keep":true})");
  auto other = JObject::Parse(R"({"a":"s","o":{"q":2},"l":[9],"n":null,"new":[{"x":1}]})");
  target->Merge(*other);
  EXPECT_EQ(target->ToString(), R"({"a":"s","o":{"p":1,"q":2},"l":[9,2,3],"keep":true,"n":null,"new":[{"x":1}]})");
  // Merged-in values are copies.
  EXPECT_NE((*target)["new"], (*other)["new"]);
  std::string before = target->ToString();
  target->Merge(*target);
  EXPECT_EQ(target->ToString(), before);

  auto array = JArray::Parse(R"([{"a":1},[1],3])");
  array->Merge(*JArray::Parse(R"([{"b":2},[5,6],"x",4])"));
  EXPECT_EQ(array->ToString(), R"([{"a":1,"b":2},[5,6],"x",4])");
  // A null in the other object overwrites.
  auto nulls = JObject::Parse(R"({"a":{"b":1}})");
  nulls->Merge(*JObject::Parse(R"({"a":null})"));
  EXPECT_EQ(nulls->ToString(), R"({"a":null})");
}

TEST(JTokenTest, ParseEntryPoints) {
  auto empty_array = JArray::OptParse("{}");
  ASSERT_NE(empty_array, nullptr);
  EXPECT_EQ(empty_array->Count(), 0);
  EXPECT_EQ(JObject::Parse("[1]"), nullptr);
  EXPECT_EQ(JObject::OptParse("[1]")->Count(), 0);
  auto def = JObject::New();
  EXPECT_EQ(JObject::OptParse("{", def), def);
  EXPECT_EQ(JToken::OptParse("{", JToken::Create(3))->AsInt(), 3);
  EXPECT_EQ(JToken::OptParse("{"), nullptr);
  EXPECT_EQ(JToken::Parse(""), nullptr);
  EXPECT_THROW(JObject::Parse("{"), JsonException);
  EXPECT_EQ(JArray::Parse("[1,2]")->Count(), 2);
}

TEST(JTokenTest, TextFormsOfValues) {
  EXPECT_EQ(JToken::Create(12)->ToString(), "12");
  EXPECT_EQ(JToken::Create(-5000000000LL)->ToString(), "-5000000000");
  EXPECT_EQ(JToken::Create(1.0f)->ToString(), "1");
  EXPECT_EQ(JToken::Create(0.1)->ToString(), "0.1");
  EXPECT_EQ(JToken::Create(1e20)->ToString(), "1E+20");
  EXPECT_EQ(JToken::Create("a\"b")->ToString(), "a\"b");
  EXPECT_EQ(ErrorOf<JsonException>([] { JToken::Create(1)->ToFormatString(); }), "Can't add a value here");
}

// A culture with a decimal comma, as localization sets for German.
class CommaCultureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NumberCulture de;
    de.DecimalSeparator = ",";
    de.GroupSeparator = ".";
    NumberCulture::SetCurrent(de);
  }
  void TearDown() override { NumberCulture::SetCurrent(NumberCulture::EnUS()); }
};

TEST_F(CommaCultureTest, OptParsingAndValueTextFollowTheCulture) {
  EXPECT_EQ(JToken::Create(1.5f)->ToString(), "1,5");
  EXPECT_EQ(JToken::Create(1.5f)->OptString(""), "1,5");
  EXPECT_EQ(JToken::Create(-2.5e-7)->ToString(), "-2,5E-07");
  EXPECT_EQ(JToken::Create("1,5")->OptFloat(0), 1.5f);
  EXPECT_EQ(JToken::Create("1.500,25")->OptDouble(0), 1500.25);
  EXPECT_EQ(JToken::Create("1.5")->OptDouble(0), 15.0);
  // JSON text keeps en-US numbers.
  EXPECT_EQ(JArray::New({1.5f, 2.25})->ToString(), "[1.5,2.25]");
  EXPECT_EQ(JArray::Parse("[1.5]")->First()->AsFloat(), 1.5f);
}

}  // namespace
}  // namespace ZyPlugin::Data::Json
