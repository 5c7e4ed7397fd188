#pragma once

#include <string>

namespace marvolin {

// The computer's name and the name of the user the program runs as, as a
// result records them; empty where the system gives none.
struct SystemNames {
  std::string computer;
  std::string user;
  bool operator==(const SystemNames&) const = default;
};

// Where the names come from; tests give their own.
class NameSource {
 public:
  NameSource() = default;
  NameSource(const NameSource&) = delete;
  NameSource& operator=(const NameSource&) = delete;
  NameSource(NameSource&&) = delete;
  NameSource& operator=(NameSource&&) = delete;
  virtual ~NameSource() = default;
  [[nodiscard]] virtual SystemNames Names() = 0;
};

// The names this computer gives, in UTF-8.
class SystemNameSource final : public NameSource {
 public:
  [[nodiscard]] SystemNames Names() override;
};

}  // namespace marvolin
