#include "game/game_content.h"

#include <map>
#include <mutex>

#include "content/behaviour_needs.h"
#include "levels/game_behaviours.h"

namespace vel {
namespace {

std::shared_ptr<const GameContent> loadGameContent(const std::filesystem::path& assetsDirectory) {
  auto registry = std::make_shared<BehaviourRegistry>();
  const ItemLists items = loadItemLists(assetsDirectory);
  registerGameBehaviours(*registry, items);
  auto content = std::make_shared<GameContent>(GameContent{SymbolLibrary(registry), {}, {}});
  content->loadErrors = content->library.loadDirectory(assetsDirectory).errors;
  content->loadErrors.insert(content->loadErrors.end(), items.errors.begin(), items.errors.end());
  // Without it there is nothing to show: a blank window that runs for nothing.
  if (!content->library.has(kRootSymbol)) {
    content->loadErrors.push_back((assetsDirectory / kRootFile).string() + ": no root document \"" + kRootSymbol +
                                  "\" (the file is missing, empty or does not define it)");
  }
  content->unmetNeeds = checkLoadedBehaviourNeeds(content->library, *registry);
  return content;
}

}  // namespace

std::shared_ptr<const GameContent> sharedGameContent(const std::filesystem::path& assetsDirectory) {
  static std::mutex guard;
  // Kept for the process's life: every later Game reuses what the first one read.
  static std::map<std::filesystem::path, std::shared_ptr<const GameContent>> loaded;
  std::error_code ec;
  std::filesystem::path key = std::filesystem::absolute(assetsDirectory, ec).lexically_normal();
  if (ec) key = assetsDirectory;
  std::lock_guard lock(guard);
  auto& content = loaded[key];
  if (!content) content = loadGameContent(assetsDirectory);
  return content;
}

}  // namespace vel
