#pragma once
// Records with a distinct value in every member, for round trips and for damaging.
#include "common/Records.h"

#include <random>

namespace samples {

// A player record every member of which differs from the blank record; Seed varies the values.
PlayerRecord FilledPlayerRecord(unsigned seed, const QString& name);
ExtensionRecord FilledExtensionRecord(unsigned seed);
// The blank record with the type codes a new record is written with.
PlayerRecord TypedEmptyPlayerRecord();

}  // namespace samples
