/*
 * Turns a JSON object of tables into a set that answers by table name, row and column. Loading
 * builds the tables one after another and marks the set ready only after the last, so a failure
 * part way leaves lookups answering nullptr. Tables are handed out through shared pointers and a
 * reader holds its own, so both stay usable after a reset or reload.
 */
#include "foundation/json/json_lite_db.h"

namespace ZyPlugin::Data::JsonLiteDB {

using Json::JArray;
using Json::JObject;
using Json::JToken;

void JsonLiteDB::Load(const JObject& json) {
  Reset();
  for (const auto& [name, table] : json) tables_[name] = std::make_shared<Table>(*table->AsObject());
  inited_ = true;
}

// Parsing comes before the reset, so text that is malformed or not an object raises while the
// earlier tables still answer.
void JsonLiteDB::Load(std::string_view text) {
  JObject::Ptr json = JObject::Parse(text);
  if (!json) throw Json::JsonException("The table set text is not a JSON object");
  Load(*json);
}

void JsonLiteDB::Reset() {
  tables_.clear();
  inited_ = false;
}

std::shared_ptr<const JsonLiteDB::Table> JsonLiteDB::operator[](std::string_view name) const {
  if (!inited_) return nullptr;
  auto it = tables_.find(std::string(name));
  return it == tables_.end() ? nullptr : it->second;
}

JsonLiteDB::Table::Table(const JObject& json) {
  JArray::Ptr columns = json["Columns"]->GetArray();
  if (!columns) columns = json["Columes"]->GetArray();
  if (!columns) throw std::runtime_error("Column not exists");
  for (const auto& column : *columns) {
    const std::string& name = column->AsString();
    // The count is taken before the name is pushed, so it equals the new column's position: 0,
    // then 1.
    if (!ordinals_.emplace(name, ColumnsCount()).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
    }
    columns_.push_back(name);
  }
  for (const auto& row : *json["Values"]->AsArray()) values_.push_back(row->AsArray());
}

// shared_from_this needs a table already owned by a shared_ptr, as Load creates it; otherwise it
// throws std::bad_weak_ptr.
JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const { return TableReader(shared_from_this()); }

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view name) const {
  auto it = ordinals_.find(std::string(name));
  return it == ordinals_.end() ? -1 : it->second;
}

JToken::Ptr JsonLiteDB::Table::GetValue(int row, int column) const {
  JArray::Ptr values = GetRow(row);
  // The limit is the row's own length, since rows may be shorter than the column list. The -1 of
  // an unknown column name ends here too.
  if (!values || column < 0 || column >= values->Count()) return nullptr;
  return (*values)[column];
}

JArray::Ptr JsonLiteDB::Table::GetRow(int row) const {
  if (row < 0 || row >= RowsCount()) return nullptr;
  return values_[row];
}

bool JsonLiteDB::TableReader::Read() {
  // With two rows the index goes -1, 0, 1, 2 and then stays at 2.
  if (index_ < RowsCount()) ++index_;
  return index_ < RowsCount();
}

JToken::Ptr JsonLiteDB::TableReader::operator[](std::string_view column) const {
  return table_->GetValue(index_, table_->GetColumeOrdinal(column));
}

JToken::Ptr JsonLiteDB::TableReader::operator[](int ordinal) const { return table_->GetValue(index_, ordinal); }

std::string JsonLiteDB::TableReader::ToString() const {
  JArray::Ptr row = table_->GetRow(index_);
  return row ? row->ToString() : std::string();
}

}  // namespace ZyPlugin::Data::JsonLiteDB
