/*
 * Turns content files into timelines kept by symbol name, and makes clips from them. Loading reads
 * the texts, parses them on several threads, then merges the results on the calling thread in file
 * order, so errors and the winner of a repeated name do not depend on thread timing. Only after
 * the merge are child references and loops checked, because a symbol may name one from a later
 * file. Clips reach the library again through the factory stored in each timeline, which creates
 * their children by symbol from the same shared state.
 */
#include "content/symbol_library.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "content/art_files.h"
#include "content/content_parser.h"
#include "runtime/trace.h"

namespace vel {
namespace {

// Timelines are shared by every clip of every game made from the library:
// once loaded, nothing changes them.
struct Entry {
  std::shared_ptr<const Timeline> timeline;
  std::string file;
};

}  // namespace

// Kept apart from the library object so that the child factories can refer to it: moving the
// library hands over the same State, and factories made before the move go on working.
struct SymbolLibrary::State {
  std::map<std::string, Entry> symbols;
  // Every symbol name any file has defined, malformed ones included -> its file.
  std::map<std::string, std::string> defined;
  std::shared_ptr<const BehaviourRegistry> behaviours;

  std::shared_ptr<Clip> create(const std::string& symbol) const {
    auto it = symbols.find(symbol);
    if (it == symbols.end()) {
      Trace::contentError("no symbol " + symbol + " in the content");
      return nullptr;
    }
    const Behaviour* behaviour = behaviours ? behaviours->find(symbol) : nullptr;
    // Without a registry, or without an entry for this symbol, the timeline is shown by a plain
    // Clip.
    if (!behaviour) return std::make_shared<Clip>(it->second.timeline);
    auto clip = behaviour->make(it->second.timeline);
    if (!clip) Trace::contentError("symbol " + symbol + ": its behaviour built nothing");
    return clip;
  }
};

namespace {

// Children whose symbols contain their parent would be created without end.
// The symbol that closes such a loop is reported and kept out of the library.
class CycleFinder {
 public:
  CycleFinder(const std::map<std::string, Entry>& symbols, LoadResult& result)
      : symbols_(symbols), result_(result) {}

  std::set<std::string> closers;

  // Walks depth first, with path_ holding the symbols from the start down to this one. If A holds
  // B and B holds A, visiting A reaches B, finds A still on the path, reports "A > B > A" and
  // makes B the closer. A symbol in done_ has had its whole subtree walked, so it is neither
  // walked nor reported twice.
  void visit(const std::string& symbol) {
    if (done_.contains(symbol)) return;
    auto entry = symbols_.find(symbol);
    // A child without a loaded timeline ends the walk here; loadSources reports the names no file
    // defines.
    if (entry == symbols_.end()) return;
    path_.push_back(symbol);
    const auto& children = entry->second.timeline->children;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const std::string& child = children[i].symbol;
      if (child.empty()) continue;
      auto open = std::find(path_.begin(), path_.end(), child);
      if (open != path_.end()) {
        std::string loop;
        for (auto it = open; it != path_.end(); ++it) loop += *it + " > ";
        result_.errors.push_back(entry->second.file + ": symbol " + symbol + ": children[" + std::to_string(i) +
                                 "].symbol: " + child + " contains itself (" + loop + child + ")");
        closers.insert(symbol);
      } else {
        visit(child);
      }
    }
    path_.pop_back();
    done_.insert(symbol);
  }

 private:
  const std::map<std::string, Entry>& symbols_;
  LoadResult& result_;
  std::vector<std::string> path_;
  std::set<std::string> done_;
};

// Files read on their own, so they are read side by side (most of a start's
// loading); what they define is then taken in file order, as if read in turn.
std::vector<ParsedContent> parseAll(const std::vector<ContentSource>& sources) {
  // Sized before any thread starts: each index is claimed by one reader, which writes only that
  // element, so the results need no lock.
  std::vector<ParsedContent> parsed(sources.size());
  // The largest first, so that no reader is left with a long file at the end.
  std::vector<std::size_t> order(sources.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sources[a].text.size() > sources[b].text.size(); });
  std::atomic<std::size_t> next = 0;
  std::vector<std::exception_ptr> failures(sources.size());  // rethrown here, as a reading in turn would
  auto work = [&] {
    ArtFiles art;
    // next++ is atomic, so no two readers get the same k. It runs past the end by one for each
    // reader, which is how each learns to stop.
    for (std::size_t k = next++; k < order.size(); k = next++) {
      const ContentSource& source = sources[order[k]];
      try {
        parsed[order[k]] = parseContent(source.text, source.name, art);
      } catch (...) {
        // An exception leaving a thread's function would end the program, so it is kept until the
        // threads are joined.
        failures[order[k]] = std::current_exception();
      }
    }
  };
  constexpr std::size_t kMostThreads = 8;
  // hardware_concurrency() may give 0 when the count is unknown.
  std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::size_t helpers = std::min({cores, kMostThreads, sources.size()});
  std::vector<std::thread> threads;
  // Starts at 1 because the calling thread reads too: 3 sources on 16 cores give 3 helpers, that
  // is 2 new threads and this one. With no sources nothing is started.
  for (std::size_t i = 1; i < helpers; ++i) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones there are read the rest
    }
  }
  work();
  // Joined before anything can be rethrown: the threads use this function's locals, and destroying
  // a joinable std::thread ends the program.
  for (std::thread& thread : threads) thread.join();
  // Goes in source order, so of several failures the first file's is thrown, whichever happened
  // first.
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return parsed;
}

}  // namespace

SymbolLibrary::SymbolLibrary(std::shared_ptr<const BehaviourRegistry> behaviours)
    : state_(std::make_shared<State>()) {
  state_->behaviours = std::move(behaviours);
}

SymbolLibrary::~SymbolLibrary() = default;
SymbolLibrary::SymbolLibrary(SymbolLibrary&&) noexcept = default;
SymbolLibrary& SymbolLibrary::operator=(SymbolLibrary&&) noexcept = default;

std::vector<std::filesystem::path> SymbolLibrary::contentFilesIn(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With ec given, a directory that cannot be opened yields an empty range instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // The order in which a directory lists its files is unspecified; sorting makes it the same
  // everywhere, and with it which file wins a symbol defined twice.
  std::sort(files.begin(), files.end());
  return files;
}

LoadResult SymbolLibrary::loadDirectory(const std::filesystem::path& directory) {
  if (!std::filesystem::is_directory(directory)) {
    return LoadResult{{directory.string() + ": no such content directory"}};
  }
  return loadFiles(contentFilesIn(directory));
}

LoadResult SymbolLibrary::loadFiles(const std::vector<std::filesystem::path>& files) {
  LoadResult unreadable;
  std::vector<ContentSource> sources;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      unreadable.errors.push_back(path.string() + ": cannot be read");
      continue;
    }
    sources.push_back({path.string(), std::move(text).str()});
  }
  LoadResult result = loadSources(sources);
  // Unreadable files come first in the errors; the readable ones have been loaded all the same.
  result.errors.insert(result.errors.begin(), unreadable.errors.begin(), unreadable.errors.end());
  return result;
}

LoadResult SymbolLibrary::loadSources(const std::vector<ContentSource>& sources) {
  State& s = *state_;
  LoadResult result;
  std::vector<std::string> added;
  // Weak, because the state owns the timelines and each timeline owns a factory: a shared pointer
  // here would close a ring that is never freed.
  std::weak_ptr<State> weak = state_;
  ChildFactory factory = [weak](const ChildPlacement& p) -> std::shared_ptr<DisplayObject> {
    auto state = weak.lock();
    if (!state) {
      Trace::contentError("child " + p.name + ": symbol " + p.symbol + " asked for after its library was gone");
      return nullptr;
    }
    return state->create(p.symbol);  // the clip applies the placement
  };
  std::vector<ParsedContent> parsedFiles = parseAll(sources);
  for (std::size_t file = 0; file < sources.size(); ++file) {
    const ContentSource& source = sources[file];
    ParsedContent& parsed = parsedFiles[file];
    result.errors.insert(result.errors.end(), parsed.errors.begin(), parsed.errors.end());
    // Names an earlier file already took. The first definition stays even if it was malformed and
    // gave no timeline, so a later one is reported and skipped rather than filling in for it.
    std::set<std::string> repeated;
    for (const std::string& name : parsed.defined) {
      auto [it, inserted] = s.defined.try_emplace(name, source.name);
      if (!inserted) {
        result.errors.push_back(source.name + ": symbol " + name + ": already defined in " + it->second);
        repeated.insert(name);
      }
    }
    for (auto& timeline : parsed.timelines) {
      if (repeated.contains(timeline->symbol)) continue;
      // Copied now, because the move below leaves timeline empty.
      const std::string name = timeline->symbol;
      added.push_back(name);
      // Must be set before the timeline is stored, since an Entry holds it as const.
      timeline->factory = factory;
      s.symbols[name] = {std::move(timeline), source.name};
    }
  }

  CycleFinder cycles(s.symbols, result);
  for (const std::string& name : added) {
    const Entry& entry = s.symbols.at(name);
    const auto& children = entry.timeline->children;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const std::string& child = children[i].symbol;
      // Asks defined, not symbols: a child whose own definition was malformed has had its error
      // and is not also called undefined.
      if (!child.empty() && !s.defined.contains(child)) {
        result.errors.push_back(entry.file + ": symbol " + name + ": children[" + std::to_string(i) +
                                "].symbol: no file defines symbol " + child);
      }
    }
    cycles.visit(name);
  }
  // Erased only after the loop, which looks up each added name with at() and would throw on a
  // missing one. The names stay in defined, so fileOf() still answers for them while has() says
  // no.
  for (const std::string& name : cycles.closers) s.symbols.erase(name);
  return result;
}

std::shared_ptr<Clip> SymbolLibrary::create(const std::string& symbol) const { return state_->create(symbol); }

bool SymbolLibrary::has(const std::string& symbol) const { return state_->symbols.contains(symbol); }

std::shared_ptr<const Timeline> SymbolLibrary::timeline(const std::string& symbol) const {
  auto it = state_->symbols.find(symbol);
  return it == state_->symbols.end() ? nullptr : it->second.timeline;
}

std::string SymbolLibrary::fileOf(const std::string& symbol) const {
  auto it = state_->defined.find(symbol);
  return it == state_->defined.end() ? std::string() : it->second;
}

std::vector<std::string> SymbolLibrary::symbols() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : state_->symbols) names.push_back(name);
  return names;
}

}  // namespace vel
