// Packs the game's content as already read, for the build to put beside the programs:
//   quazrig-pack CONTENT_FOLDER PACK_FILE
#include <cstdio>
#include <exception>

#include "engine/content/content_pack.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CONTENT_FOLDER PACK_FILE\n", argv[0]);
    return 2;
  }
  try {
    engine::ContentPack::Write(argv[1], argv[2]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
