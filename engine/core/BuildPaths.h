#pragma once

namespace engine {

// Where this build tree reads its assets and writes its output. The values live in one object
// that CMake makes in the build tree, so no other object holds a path of its clone and cached
// objects serve any clone.
class BuildPaths {
 public:
  static const char* AssetDir();
  static const char* SourceDir();
  static const char* BinaryDir();
  static const char* TestOutputDir();
};

}  // namespace engine
