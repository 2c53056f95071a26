#include "native/object.h"

#include <gtest/gtest.h>

#include "native/java_lang.h"
#include "native/proxy.h"

namespace Native {
namespace {

std::shared_ptr<Class> Sample() {
  auto cls = std::make_shared<Class>("com.example.Sample");
  cls->AddStatic("twice", {{Type::Int}, Type::Int}, [](const Args& a) { return Value(a[0].AsInt() * 2); });
  cls->AddStatic("twice", {{Type::String}, Type::String}, [](const Args& a) { return Value(a[0].AsString() + a[0].AsString()); });
  cls->AddConstructor({Type::String}, [](const ClassRef& c, const Args& a) -> ObjectRef {
    auto o = std::make_shared<Boxed>(c, a[0].AsString());
    return o;
  });
  cls->AddMethod("greet", {{Type::Long, Type::Bool}, Type::String}, [](Object& self, const Args& a) {
    return Value(static_cast<Boxed&>(self).ToString() + ":" + std::to_string(a[0].AsLong()) + (a[1].AsBool() ? "!" : "."));
  });
  return cls;
}

TEST(NativeObject, StaticAndInstanceCallsPickTheOverloadByKind) {
  DefineClass(Sample());
  auto cls = FindClass("com.example.Sample");
  EXPECT_EQ(cls->CallStatic("twice", {21}).AsInt(), 42);
  EXPECT_EQ(cls->CallStatic("twice", {"ab"}).AsString(), "abab");
  auto obj = New("com.example.Sample", {"me"});
  EXPECT_EQ(obj->ClassName(), "com.example.Sample");
  EXPECT_EQ(obj->Call("greet", {std::int64_t{7}, true}).AsString(), "me:7!");
}

TEST(NativeObject, MissingClassOrMethodOrSignatureIsAJavaException) {
  DefineClass(Sample());
  auto cls = FindClass("com.example.Sample");
  auto obj = cls->New({"me"});
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* javaClass;
  } cases[] = {
      {"unknown class", [] { FindClass("com.example.Nope"); }, "java.lang.ClassNotFoundException"},
      {"unknown static", [&] { cls->CallStatic("thrice", {1}); }, "java.lang.NoSuchMethodError"},
      {"int where a long is wanted", [&] { obj->Call("greet", {7, true}); }, "java.lang.NoSuchMethodError"},
      {"too few arguments", [&] { obj->Call("greet", {std::int64_t{7}}); }, "java.lang.NoSuchMethodError"},
      {"no such constructor", [&] { cls->New({1}); }, "java.lang.NoSuchMethodError"},
      {"wrong result kind read", [&] { cls->CallStatic("twice", {1}).AsString(); }, "java.lang.ClassCastException"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const JavaException& e) {
      EXPECT_EQ(e.JavaClass(), c.javaClass) << c.what << ": " << e.what();
    }
  }
}

TEST(NativeObject, NullPassesForReferencesOnly) {
  auto cls = std::make_shared<Class>("com.example.Nulls");
  cls->AddStatic("s", {{Type::String, Type::Bytes, Type::Object}, Type::Bool},
                 [](const Args& a) { return Value(a[0].IsNull() && a[1].IsNull() && a[2].IsNull()); });
  cls->AddStatic("i", {{Type::Int}, Type::Void}, [](const Args&) { return Value(); });
  DefineClass(cls);
  EXPECT_TRUE(FindClass("com.example.Nulls")->CallStatic("s", {nullptr, nullptr, nullptr}).AsBool());
  EXPECT_THROW(FindClass("com.example.Nulls")->CallStatic("i", {nullptr}), JavaException);
  EXPECT_EQ(Descriptor({{Type::String, Type::Int, Type::Long, Type::Bool, Type::Bytes, Type::Object}, Type::Void}),
            "(Ljava/lang/String;IJZ[BLjava/lang/Object;)V");
}

TEST(NativeObject, ProxyDispatchesToCppFunctions) {
  std::vector<std::string> seen;
  auto proxy = std::make_shared<Proxy>("com.example.Callback");
  proxy->On("onCallback", {Type::Int, Type::String},
            [&](const Args& a) { seen.push_back(std::to_string(a[0].AsInt()) + "=" + a[1].AsString()); })
      .On("onEvent", {Type::String, Type::String}, [&](const Args& a) {
        seen.push_back(a[0].AsString() + (a[1].IsNull() ? "/null" : "/" + a[1].AsString()));
      });
  ObjectRef asObject = proxy;
  EXPECT_TRUE(asObject->InstanceOf("com.example.Callback"));
  asObject->Call("onCallback", {3, "{}"});
  asObject->Call("onEvent", {"IAP.Result", nullptr});
  EXPECT_EQ(seen, (std::vector<std::string>{"3={}", "IAP.Result/null"}));
  EXPECT_THROW(asObject->Call("onCallback", {"3", "{}"}), JavaException);
  EXPECT_THROW(asObject->Call("onClose"), JavaException);
}

TEST(NativeObject, BoxedValuesParseAsJavaDoes) {
  struct Case {
    const char* cls;
    const char* text;
    const char* shown;  // nullptr: NumberFormatException
  } cases[] = {
      {"java.lang.Integer", "75", "75"},       {"java.lang.Integer", "-2147483648", "-2147483648"},
      {"java.lang.Integer", "2147483648", nullptr}, {"java.lang.Integer", "7.5", nullptr},
      {"java.lang.Integer", "", nullptr},       {"java.lang.Double", "1.5", "1.5"},
      {"java.lang.Double", "75", "75.0"},      {"java.lang.Double", " -0.001 ", "-0.001"},
      {"java.lang.Double", "1e-5", "1.0E-5"},  {"java.lang.Double", "12345678", "1.2345678E7"},
      {"java.lang.Double", "1,5", nullptr},    {"java.lang.Double", "abc", nullptr},
      {"java.lang.Boolean", "True", "true"},   {"java.lang.Boolean", "yes", "false"},
      {"java.lang.String", "Hard", "Hard"},
  };
  for (const auto& c : cases) {
    if (c.shown) {
      EXPECT_EQ(New(c.cls, {c.text})->ToString(), c.shown) << c.cls << " " << c.text;
    } else {
      EXPECT_THROW(New(c.cls, {c.text}), JavaException) << c.cls << " " << c.text;
    }
  }
  EXPECT_EQ(New("org.json.JSONArray", {"[1, \"a\"]"})->ToString(), "[1,\"a\"]");
  EXPECT_THROW(New("org.json.JSONArray", {"{}"}), JavaException);
}

TEST(NativeObject, HashMapPutsByEqualKeysInOrder) {
  auto map = New("java.util.HashMap", {2});
  auto key = [](const char* k) { return New("java.lang.String", {k}); };
  EXPECT_TRUE(map->Call("put", {key("id"), New("java.lang.String", {"Hard"})}).IsNull());
  map->Call("put", {key("time"), New("java.lang.Integer", {"75"})});
  Value previous = map->Call("put", {key("id"), New("java.lang.Double", {"2.5"})});
  EXPECT_EQ(previous.ToString(), "Hard");
  const auto& m = static_cast<HashMap&>(*map);
  ASSERT_EQ(m.Entries().size(), 2u);
  EXPECT_EQ(m.Entries()[0].value->ClassName(), "java.lang.Double");
  EXPECT_EQ(m.Entries()[1].value->ClassName(), "java.lang.Integer");
  EXPECT_EQ(map->ToString(), "{id=2.5, time=75}");
  EXPECT_THROW(New("java.util.HashMap", {-1}), JavaException);
}

}  // namespace
}  // namespace Native
