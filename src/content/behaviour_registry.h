#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/frame_ref.h"
#include "display/clip.h"
#include "display/timeline.h"

namespace vel {

// Builds the behaviour class of a symbol (a Clip subclass) on the symbol's timeline.
using BehaviourFactory = std::function<std::shared_ptr<Clip>(std::shared_ptr<const Timeline>)>;

// A child a behaviour looks up: a name or a path through nested clips
// ("panel.btn"), as it exists on a frame of the symbol.
struct ChildNeed {
  std::string path;
  FrameRef frame = 1;
  std::string row{};  // the row of the prop's table that names it, if any
};

// A frame (by number or label) that a row of a prop's table names.
struct FrameNeed {
  FrameRef frame;
  std::string row;
};

struct Behaviour {
  std::string symbol;
  BehaviourFactory make;
  // What the behaviour relies on in its symbol's content; checkBehaviourNeeds tests it.
  std::vector<ChildNeed> children;
  std::vector<std::string> labels;
  std::vector<FrameNeed> frames{};
  std::vector<std::string> problems{};  // rows of the table that make no sense
};

// Binds symbol names to behaviour classes. Layers register theirs through plain
// functions that the game calls (see levels/game_behaviours.h), never through
// static registrars, which a static library drops when nothing refers to them.
class BehaviourRegistry {
 public:
  // Declares what a bound behaviour needs of its content:
  //   registry.bind<Door>("L1Door").children({"handle", "panel.btn"}).childrenOn("open", {"key"}).labels({"open"});
  class Binding {
   public:
    explicit Binding(Behaviour& behaviour) : behaviour_(behaviour) {}
    // Children present on frame 1, where the constructor and first frame script look.
    Binding& children(const std::vector<std::string>& paths) { return childrenOn(1, paths); }
    Binding& childrenOn(const FrameRef& frame, const std::vector<std::string>& paths);
    Binding& labels(const std::vector<std::string>& labels);
    // The needs declared after this belong to that row of the prop's table,
    // which a content error then names.
    Binding& row(std::string row);
    Binding& frames(const std::vector<FrameRef>& frames);
    Binding& problem(const std::string& what);

   private:
    Behaviour& behaviour_;
    std::string row_;
  };

  Binding bind(const std::string& symbol, BehaviourFactory make);
  // T is built as T(std::shared_ptr<const Timeline>).
  template <class T>
  Binding bind(const std::string& symbol) {
    return bind(symbol, [](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
      return std::make_shared<T>(std::move(timeline));
    });
  }

  // T is built as T(timeline, table): a family's prop configured by its table.
  template <class T, class Table>
  Binding bindWith(const std::string& symbol, Table table) {
    return bind(symbol, [table = std::move(table)](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
      return std::make_shared<T>(std::move(timeline), table);
    });
  }

  const Behaviour* find(const std::string& symbol) const;
  const std::map<std::string, Behaviour>& behaviours() const { return behaviours_; }
  // Registration mistakes (a symbol bound twice), for checkBehaviourNeeds.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::map<std::string, Behaviour> behaviours_;
  std::vector<std::string> problems_;
};

}  // namespace vel
