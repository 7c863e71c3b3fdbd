#pragma once
// The program's compiled-in resources: the images and sounds of data/, each under
// its name in capitals. Generated at build time; the bytes live as long as the program.

struct EmbeddedResource {
  const char* name;
  const unsigned char* data;
  unsigned long size;
};

int EmbeddedResourceCount();
EmbeddedResource EmbeddedResourceAt(int index);
