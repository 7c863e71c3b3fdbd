/*
 * Finds a resource by scanning the override rows first and the embedded ones second; the first
 * matching name wins. The rows are borrowed through a file-wide pointer and count, so a change of
 * overrides affects the lookups that follow.
 */
#include "platform/resources.h"

#include <strings.h>

#include "platform/embedded.h"

namespace {

const ResourceOverride* overrideRows = nullptr;
int overrideCount = 0;

// Finds name among the override rows; returns the row or nullptr.
const ResourceOverride* FindOverride(const char* name) {
  for (int i = 0; i < overrideCount; ++i) {
    const ResourceOverride& row = overrideRows[i];
    if (row.name != nullptr && strcasecmp(row.name, name) == 0) return &row;
  }
  return nullptr;
}

}  // namespace

void SetResourceOverrides(const ResourceOverride* rows, int count) {
  // Pointer and count are set together, so a positive count guarantees rows that can be read; a
  // negative count removes the overrides too.
  bool any = rows != nullptr && count > 0;
  overrideRows = any ? rows : nullptr;
  overrideCount = any ? count : 0;
}

bool FindRawResource(const char* name, const uint8_t** data, size_t* size) {
  if (name == nullptr || data == nullptr || size == nullptr) return false;
  if (overrideCount > 0) {
    if (const ResourceOverride* row = FindOverride(name)) {
      // Returning here keeps the search from falling through to the embedded resource of that
      // name.
      if (row->data == nullptr) return false;
      *data = row->data;
      *size = row->size;
      return true;
    }
  }
  for (int i = 0; i < EmbeddedResourceCount(); ++i) {
    EmbeddedResource resource = EmbeddedResourceAt(i);
    if (resource.name != nullptr && strcasecmp(resource.name, name) == 0) {
      *data = resource.data;
      *size = resource.size;
      return true;
    }
  }
  return false;
}
