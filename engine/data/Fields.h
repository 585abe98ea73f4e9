// The data layer in one include: field lists, their JSON readers and writers, the printer, the registry.
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/base/Color.h"
#include "engine/data/ContentError.h"
#include "engine/base/EnumNames.h"
#include "engine/data/FieldPrinter.h"
#include "engine/data/FieldReader.h"
#include "engine/data/FieldWriter.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

/// Reads a whole record from `json` as a save would: lenient about unknown keys (unless `strict`), no
/// references. Throws `ContentError` naming `file` and the JSON location on a mistyped value; `record`
/// is then partly read, so read into a fresh record and keep it only when this returns.
template <class T>
void ReadRecord(const Json& json, T& record, const std::string& file, const TypeRegistry* types = nullptr,
                bool strict = false) {
    ReadContext context;
    context.File = file;
    context.Types = types;
    context.Strict = strict;
    ReadValue(json, record, context);
}

/// Writes a whole record as JSON (what a save file holds).
template <class T>
Json WriteRecord(const T& record, const TypeRegistry* types = nullptr) {
    WriteContext context{types};
    return WriteValue(record, context);
}

}  // namespace engine
