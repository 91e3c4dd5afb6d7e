#pragma once

namespace vel {

class SymbolLibrary;

// The running game's symbol library, for code that creates clips by symbol
// name (the shell creating a level document, a level creating a picture).
// The composition root installs it for the game's life; calling library()
// with none installed aborts with a message.
const SymbolLibrary& library();
bool libraryInstalled();

class LibraryScope {
 public:
  explicit LibraryScope(const SymbolLibrary& installed);
  ~LibraryScope();
  LibraryScope(const LibraryScope&) = delete;
  LibraryScope& operator=(const LibraryScope&) = delete;

 private:
  const SymbolLibrary* previous_;
};

}  // namespace vel
