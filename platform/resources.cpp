#include "platform/resources.h"

#include <strings.h>

#include "platform/embedded.h"

bool FindRawResource(const char* name, const uint8_t** data, size_t* size) {
  if (name == nullptr) return false;
  for (int i = 0; i < EmbeddedResourceCount(); ++i) {
    EmbeddedResource resource = EmbeddedResourceAt(i);
    if (strcasecmp(resource.name, name) == 0) {
      *data = resource.data;
      *size = resource.size;
      return true;
    }
  }
  return false;
}
