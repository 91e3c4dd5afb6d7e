#include "game/game.h"

#include "content/behaviour_needs.h"
#include "engine/state/level_store_provider.h"
#include "levels/game_behaviours.h"
#include "runtime/trace.h"
#include "shell/ads.h"

namespace vel {
namespace {

// The shell's root document symbol, and the content file that defines it.
constexpr const char* kRootSymbol = "Ads";
constexpr const char* kRootFile = "shell.json";

std::shared_ptr<const BehaviourRegistry> gameRegistry() {
  auto registry = std::make_shared<BehaviourRegistry>();
  registerGameBehaviours(*registry);
  return registry;
}

}  // namespace

Game::Game(Platform platform, const std::filesystem::path& assetsDirectory)
    : scheduler_(clock_),
      tweens_(clock_),
      services_{platform, clock_, scheduler_, tweens_},
      servicesScope_(services_),
      previousLevelStores_(setLevelStoreFactory(&platform.stores)),
      library_(gameRegistry()),
      libraryScope_(library_),
      stage_(std::make_shared<Stage>()),
      frameLoop_(*stage_, scheduler_, tweens_) {
  Trace::install();
  LoadResult result = library_.loadDirectory(assetsDirectory);
  loadErrors_ = result.errors;
  // Without it there is nothing to show: a blank window that runs for nothing.
  if (!library_.has(kRootSymbol)) {
    loadErrors_.push_back((assetsDirectory / kRootFile).string() + ": no root document \"" + kRootSymbol +
                          "\" (the file is missing, empty or does not define it)");
  }
  // A prop whose table names a frame, label or child its art lacks is a
  // content error as the content loads, not when a player reaches it.
  for (const std::string& unmet : checkLoadedBehaviourNeeds(library_, *gameRegistry())) Trace::contentError(unmet);
}

Game::~Game() {
  // The tree first, while the services it may call on its way out still exist.
  stage_.reset();
  setLevelStoreFactory(previousLevelStores_);
}

void Game::start() {
  if (root_) return;
  std::shared_ptr<Clip> root = library_.has(kRootSymbol) ? library_.create(kRootSymbol) : std::make_shared<Clip>();
  if (!root) root = std::make_shared<Clip>();
  root->name = "root";
  root_ = root.get();
  stage_->addChild(std::move(root));
}

void Game::saveBeforeQuit() {
  if (auto* shell = dynamic_cast<Ads*>(root_)) shell->saveHeldLevel();
}

}  // namespace vel
