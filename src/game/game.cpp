#include "game/game.h"

#include "engine/state/level_store_provider.h"
#include "runtime/trace.h"
#include "shell/ads.h"

namespace vel {

Game::Game(Platform platform, const std::filesystem::path& assetsDirectory)
    : scheduler_(clock_),
      tweens_(clock_),
      services_{platform, clock_, scheduler_, tweens_},
      servicesScope_(services_),
      previousLevelStores_(setLevelStoreFactory(&platform.stores)),
      content_(sharedGameContent(assetsDirectory)),
      libraryScope_(content_->library),
      stage_(std::make_shared<Stage>()),
      frameLoop_(*stage_, scheduler_, tweens_) {
  Trace::install();
  // A prop whose table names a frame, label or child its art lacks is a
  // content error as each game starts, not when a player reaches it.
  for (const std::string& unmet : content_->unmetNeeds) Trace::contentError(unmet);
}

Game::~Game() {
  // The tree first, while the services it may call on its way out still exist.
  stage_.reset();
  setLevelStoreFactory(previousLevelStores_);
}

void Game::start() {
  if (root_) return;
  const SymbolLibrary& symbols = content_->library;
  std::shared_ptr<Clip> root = symbols.has(kRootSymbol) ? symbols.create(kRootSymbol) : std::make_shared<Clip>();
  if (!root) root = std::make_shared<Clip>();
  root->name = "root";
  root_ = root.get();
  stage_->addChild(std::move(root));
}

void Game::saveBeforeQuit() {
  if (auto* shell = dynamic_cast<Ads*>(root_)) shell->saveHeldLevel();
}

}  // namespace vel
