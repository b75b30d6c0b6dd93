#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/authoring/workbook.h"

// The sheet-table generators. A table's workbook holds, column by column, a description (row 0), a
// field name (row 1), a type (row 2) and then one data row a line; the first field is the int `m_Id`.
// Each generator hands back its output as lines; the caller joins them with "\n" and writes the file.
//
// They trust their input to have the layout: `CheckTableWorkbook` (table_check.h) names whatever
// breaks it. Indexing past a short row throws std::out_of_range.
namespace velmora::Commonfun {

using Lines = std::vector<std::string>;

// The workbook's sheets in workbook order; a `ContentError` for one that cannot be read.
WorkbookCells EngineExcelToListMui(const std::string& file);

// The C++ header of table `name` from one sheet's rows 0 to 2: the row class `{name}Info` over the
// shared lookups of `SheetTable`, its sheet class `List{name}Info` and the asset class `name`. With
// `membersHeader`, the row class also derives from `{name}InfoMembers`, which that header declares:
// the hand-written members. `tableCount` is not used. Throws std::invalid_argument for a name, field
// name or type that cannot become C++.
Lines WriteCSScript(const SheetCells& data, const std::string& name, int tableCount,
                    const std::string& membersHeader = "");

// The data asset's head; its script identifier is the MD5 of the name, as in the settings file.
Lines WriteScriptableObject(const std::string& name);
// The data asset's body: every sheet, with the field names and types of the first.
Lines ResloveDataMul(const WorkbookCells& data);
Lines ResloveData(const SheetCells& data, const std::vector<std::string>& keys,
                  const std::vector<std::string>& type);
// One data row; a field of a type not listed is left out.
Lines LineToList(const std::vector<std::string>& key, const std::vector<std::string>& type,
                 const std::vector<std::string>& value);

// One field of a data row, `a` being the line's prefix. Numbers that do not read are written as 0.
std::string resloveVector2(const std::string& a, const std::string& key, const std::string& value);
std::string resloveVector3(const std::string& a, const std::string& key, const std::string& value);
std::string resloveVector4(const std::string& a, const std::string& key, const std::string& value);
std::string resloveIntList(const std::string& a, const std::string& key, const std::string& value);
std::string resloveboolList(const std::string& a, const std::string& key, const std::string& value);
Lines resloveFloatList(const std::string& a, const std::string& key, const std::string& value);
Lines resloveStringList(const std::string& a, const std::string& key, const std::string& value);
Lines resloveListVector2(const std::string& a, const std::string& key, const std::string& value);
Lines resloveListVector3(const std::string& a, const std::string& key, const std::string& value);
Lines resloveListVector4(const std::string& a, const std::string& key, const std::string& value);

// The settings file kept beside the generated header.
Lines WriteCSScriptMeta(const std::string& name);

}  // namespace velmora::Commonfun

namespace velmora::authoring {

// Why `field` cannot be a column of `rowClass`, or "" when it can.
std::string FieldNameProblem(std::string_view field, std::string_view rowClass);
// Whether the data asset carries a field of this type text (compared exactly).
bool IsSheetType(std::string_view type);
// The C++ type of a field: the listed types mapped, any other identifier as it stands; "" for a text
// that is neither.
std::string CppFieldType(std::string_view type);

}  // namespace velmora::authoring
