#include "props/clue_table.h"

#include "props/code_lock.h"

namespace vel {

std::string codeLockAnswer(Clip& lock) {
  auto* codeLock = dynamic_cast<CodeLock*>(&lock);
  if (!codeLock) return "(not a code lock)";
  const LockTable& table = codeLock->table();
  const std::vector<int>& numbers = table.pressOrder.empty() ? table.answers : table.pressOrder;
  std::string words;
  for (int n : numbers) words += (words.empty() ? "" : " ") + std::to_string(n);
  return words;
}

}  // namespace vel
