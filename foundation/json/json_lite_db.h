#pragma once
// The read-only table set of the resource "Data": an object of tables, each with "Columns"
// (or the old spelling "Columes") and "Values" (rows of values by column ordinal).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/json/json.h"

namespace ZyPlugin::Data::JsonLiteDB {

class JsonLiteDB {
 public:
  class Table;
  class TableReader;

  // Empties the set, then stores every member of json as a table. Raises on a malformed table
  // (the tables stored before it stay, and the set keeps answering nullptr).
  void Load(const Json::JObject& json);
  void Load(std::string_view text);
  void Reset();
  // nullptr before a successful load or for an unknown name.
  std::shared_ptr<const Table> operator[](std::string_view name) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<const Table>> tables_;
  bool inited_ = false;
};

class JsonLiteDB::Table : public std::enable_shared_from_this<Table> {
 public:
  explicit Table(const Json::JObject& json);

  TableReader GetReader() const;
  int RowsCount() const { return static_cast<int>(values_.size()); }
  int ColumnsCount() const { return static_cast<int>(columns_.size()); }
  const std::vector<std::string>& Columns() const { return columns_; }
  // Ordinal of a column, or -1.
  int GetColumeOrdinal(std::string_view name) const;
  // nullptr outside the rows or beyond the row's length.
  Json::JToken::Ptr GetValue(int row, int column) const;
  Json::JArray::Ptr GetRow(int row) const;

 private:
  std::vector<std::string> columns_;
  std::unordered_map<std::string, int> ordinals_;
  std::vector<Json::JArray::Ptr> values_;
};

// Walks the rows forward; before the first Read() every column answers nullptr.
class JsonLiteDB::TableReader {
 public:
  explicit TableReader(std::shared_ptr<const Table> table) : table_(std::move(table)) {}

  bool Read();
  Json::JToken::Ptr operator[](std::string_view column) const;
  Json::JToken::Ptr operator[](int ordinal) const;
  int RowsCount() const { return table_->RowsCount(); }
  int ColumnsCount() const { return table_->ColumnsCount(); }
  const std::vector<std::string>& Columns() const { return table_->Columns(); }
  // The current row's compact JSON text; "" when no row is current.
  std::string ToString() const;

 private:
  std::shared_ptr<const Table> table_;
  int index_ = -1;
};

}  // namespace ZyPlugin::Data::JsonLiteDB
