/*
 * Reads a legal document from a JSON object whose title and body must be present, while a missing
 * or null date becomes an empty string.
 */
#include "domain/models/legal_doc.h"

#include "core/json.h"

namespace emberloom {

namespace {

std::string stringMember(const Json& record, const char* key, bool required) {
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) {
    if (required) throw FieldError(key, "is missing");
    return {};
  }
  if (!it->is_string()) throw FieldError(key, "must be a string, not " + jsonTypeName(*it));
  return it->get<std::string>();
}

}  // namespace

LegalDoc legalDocFromJson(const Json& record) {
  // Checked before the members, so a list or a text is reported as the wrong shape.
  if (!record.is_object()) throw FieldError("document", "must be an object, not " + jsonTypeName(record));
  return LegalDoc{stringMember(record, "title", true), stringMember(record, "date", false),
                  stringMember(record, "body", true)};
}

}  // namespace emberloom
