/*
 * Gives puzzle answers back as text, from a code lock's own table or from an attribute in an SVG
 * drawing.
 */
#include "props/clue_table.h"

#include <fstream>
#include <sstream>

#include "props/code_lock.h"

namespace vel {

std::string codeLockAnswer(Clip& lock) {
  auto* codeLock = dynamic_cast<CodeLock*>(&lock);
  if (!codeLock) return "(not a code lock)";
  const auto* entered = std::get_if<EnteredAnswer>(&codeLock->table().solution);
  if (!entered) return "";
  const auto* order = std::get_if<ButtonOrder>(&entered->answer);
  const std::vector<int>& numbers = order ? order->presses : std::get<DigitFrames>(entered->answer).answers;
  std::string words;
  // A space goes before each number but the first: 4, 0, 7 becomes "4 0 7".
  for (int n : numbers) words += (words.empty() ? "" : " ") + std::to_string(n);
  return words;
}

std::string declaredArtAnswer(const std::string& svgFile) {
  std::ifstream in(svgFile);
  std::stringstream text;
  // A file that cannot be opened leaves the text empty, so the search for the root tag fails and
  // the answer is empty.
  text << in.rdbuf();
  const std::string svg = text.str();
  const std::string key = "data-answer=\"";
  size_t root = svg.find("<svg");
  if (root == std::string::npos) return "";
  size_t at = svg.find(key, root);
  // The attribute must lie before the first ">" after "<svg", so one on an inner element is not
  // taken for the root's.
  if (at == std::string::npos || at > svg.find('>', root)) return "";
  at += key.size();
  return svg.substr(at, svg.find('"', at) - at);
}

}  // namespace vel
