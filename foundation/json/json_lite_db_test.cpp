/*
 * Exercises the table set on small JSON texts: lookups by name, row and column, the forward
 * reader, and the exact message for each kind of malformed table. The first two tests share one
 * data text, whose gaps the null checks rely on.
 */
#include "foundation/json/json_lite_db.h"

#include <gtest/gtest.h>

namespace ZyPlugin::Data::JsonLiteDB {
namespace {

// The second row of Level is one value short, and Old uses the other spelling of the column key.
const char* kData = R"({
  "Level": {"Columns": ["id", "name", "mines"], "Values": [[1, "Easy", 7], [2, "Normal"]]},
  "Old": {"Columes": ["k"], "Values": [["v"]]}
})";

TEST(JsonLiteDBTest, TablesAnswerByNameColumnAndRow) {
  JsonLiteDB db;
  EXPECT_EQ(db["Level"], nullptr);
  db.Load(kData);
  auto level = db["Level"];
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(db["Missing"], nullptr);
  EXPECT_EQ(level->RowsCount(), 2);
  EXPECT_EQ(level->ColumnsCount(), 3);
  EXPECT_EQ(level->Columns(), (std::vector<std::string>{"id", "name", "mines"}));
  EXPECT_EQ(level->GetColumeOrdinal("mines"), 2);
  EXPECT_EQ(level->GetColumeOrdinal("absent"), -1);
  EXPECT_EQ(level->GetValue(0, 1)->AsString(), "Easy");
  // Column 2 exists in the table, but row 1 holds only two values.
  EXPECT_EQ(level->GetValue(1, 2), nullptr);
  EXPECT_EQ(level->GetValue(2, 0), nullptr);
  EXPECT_EQ(level->GetValue(0, -1), nullptr);
  EXPECT_EQ(level->GetRow(1)->Count(), 2);
  EXPECT_EQ(level->GetRow(-1), nullptr);
  EXPECT_EQ((*db["Old"]).GetValue(0, 0)->AsString(), "v");
}

TEST(JsonLiteDBTest, ReaderWalksRowsForward) {
  JsonLiteDB db;
  db.Load(kData);
  auto reader = db["Level"]->GetReader();
  // The reader starts at row -1, so even a known column has no value yet.
  EXPECT_EQ(reader["id"], nullptr);
  EXPECT_EQ(reader.ToString(), "");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader["name"]->AsString(), "Easy");
  EXPECT_EQ(reader[2]->AsInt(), 7);
  EXPECT_EQ(reader["absent"], nullptr);
  EXPECT_EQ(reader.ToString(), R"([1,"Easy",7])");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader["mines"], nullptr);
  EXPECT_FALSE(reader.Read());
  // A repeated call past the end must stay false; the index neither wraps nor grows.
  EXPECT_FALSE(reader.Read());
  EXPECT_EQ(reader["id"], nullptr);
  EXPECT_EQ(reader.RowsCount(), 2);
  EXPECT_EQ(reader.ColumnsCount(), 3);
}

TEST(JsonLiteDBTest, MalformedTablesFailTheLoad) {
  struct Case {
    const char* data;
    const char* error;
  };
  // Elements of an array report an empty name, while a missing Values key reports a None token
  // under the key that was asked for.
  const Case cases[] = {
      {R"({"T":[1]})", "Try to do AsObject() on Array token! (name=\"T\")"},
      {R"({"T":{"Values":[]}})", "Column not exists"},
      {R"({"T":{"Columns":[1],"Values":[]}})", "Try to do AsString() on Number token! (name=\"\")"},
      {R"({"T":{"Columns":["a","a"],"Values":[]}})", "An item with the same key has already been added. Key: a"},
      {R"({"T":{"Columns":["a"]}})", "Try to do AsArray() on None token! (name=\"Values\")"},
      {R"({"T":{"Columns":["a"],"Values":[1]}})", "Try to do AsArray() on Number token! (name=\"\")"},
      {R"([])", "The table set text is not a JSON object"},
  };
  for (const Case& c : cases) {
    // A new set for each case keeps one failed load from influencing the next.
    JsonLiteDB db;
    try {
      db.Load(c.data);
      // Reached only when the load did not raise; the text identifies the case.
      ADD_FAILURE() << c.data;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.error) << c.data;
    }
  }
  // Tables stored before the failure stay, but the set answers nothing until a load succeeds.
  JsonLiteDB db;
  EXPECT_ANY_THROW(db.Load(R"({"Good":{"Columns":["a"],"Values":[]},"Bad":{}})"));
  EXPECT_EQ(db["Good"], nullptr);
  // A failed load does not block the set: the next one starts by clearing what was left.
  db.Load(kData);
  EXPECT_NE(db["Level"], nullptr);
  db.Reset();
  EXPECT_EQ(db["Level"], nullptr);
}

}  // namespace
}  // namespace ZyPlugin::Data::JsonLiteDB
