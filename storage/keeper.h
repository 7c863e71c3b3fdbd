#pragma once
// A copy of the game's hold on one kept file: where it is, what a missing file means,
// and what the file held when this copy last loaded or saved it (so a save can tell
// what this copy changed since from what another copy wrote).

#include "storage/places.h"

template <typename Record>
struct Keeper {
  StoragePlace place;
  Record defaults;  // what a missing file means
  Record kept;      // what the file held as this copy last loaded or saved it
};
