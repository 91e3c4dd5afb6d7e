// Measures a running app from inside it: loaded with LD_PRELOAD into any build
// of the game, an older one included, so both are measured the same way in one
// run. Does nothing unless VELLORAN_PROBE_DIR names a folder; there it writes
//   first_frame  milliseconds from VELLORAN_PROBE_EXEC_NS (CLOCK_REALTIME, in
//                nanoseconds, taken by the launcher just before exec) to the
//                return of the first SDL_RenderPresent; with
//                VELLORAN_PROBE_EXIT_AT_FIRST_FRAME set the app then exits;
//   frames       a line per presented frame: the time it was presented
//                (CLOCK_REALTIME, ms) and how long it took, from the event
//                poll before its tick to its present;
//   memory       rewritten ten times a second: the heap in use (mallinfo2's
//                arena and mmapped bytes in use) and the resident set, in bytes.
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

const char* probeDir() { return std::getenv("VELLORAN_PROBE_DIR"); }

std::string pathIn(const char* name) { return std::string(probeDir()) + "/" + name; }

void writeFile(const std::string& path, const std::string& text) {
  std::string partial = path + ".part";
  if (FILE* f = std::fopen(partial.c_str(), "w")) {
    std::fputs(text.c_str(), f);
    std::fclose(f);
    std::rename(partial.c_str(), path.c_str());
  }
}

void* watchMemory(void*) {
  const long page = sysconf(_SC_PAGESIZE);
  const std::string path = pathIn("memory");
  while (true) {
    struct mallinfo2 info = mallinfo2();
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(statm);
    }
    writeFile(path, std::to_string(info.uordblks + info.hblkhd) + " " + std::to_string(resident * page) + "\n");
    usleep(100 * 1000);
  }
  return nullptr;
}

int framesFd = -1;
double drawStart = -1;
bool presented = false;

__attribute__((constructor)) void startProbe() {
  if (!probeDir()) return;
  framesFd = open(pathIn("frames").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  pthread_t watcher;
  if (pthread_create(&watcher, nullptr, watchMemory, nullptr) == 0) pthread_detach(watcher);
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void firstFrame(double now) {
  presented = true;
  const char* exec = std::getenv("VELLORAN_PROBE_EXEC_NS");
  if (!exec) return;
  double since = now - std::strtod(exec, nullptr) / 1e6;
  writeFile(pathIn("first_frame"), std::to_string(since) + "\n");
  if (std::getenv("VELLORAN_PROBE_EXIT_AT_FIRST_FRAME")) _exit(0);
}

}  // namespace

// The main loop drains SDL's events, ticks the game (which draws the frame)
// and presents: a frame's time runs from the poll that found no more events.
extern "C" int SDL_PollEvent(void* event) {
  static auto poll = real<int (*)(void*)>("SDL_PollEvent");
  int got = poll(event);
  if (!got && probeDir()) drawStart = nowMs();
  return got;
}

extern "C" void SDL_RenderPresent(void* renderer) {
  static auto present = real<void (*)(void*)>("SDL_RenderPresent");
  present(renderer);
  if (!probeDir()) return;
  double now = nowMs();
  if (framesFd >= 0 && drawStart >= 0) {
    char line[64];
    int n = std::snprintf(line, sizeof line, "%.3f %.3f\n", now, now - drawStart);
    if (write(framesFd, line, n) != n) framesFd = -1;
  }
  drawStart = -1;
  if (!presented) firstFrame(now);
}
