#pragma once

#include <vector>

#include "authoring/draft_checks.h"
#include "authoring/draft_edit.h"

namespace marvolin::authoring {

// Which fields' faults the form shows: a field's once the teacher has left
// it, and all there are when a save, a try or a make asks for them. A field
// not yet written in keeps quiet, so that a new test or question greets the
// teacher without faults; the problems list says every one all the time.
class FaultsShown {
 public:
  void Left(const Place& place);
  // Every field with one of the problems shows its faults from now on.
  void ShowAll(const std::vector<Problem>& problems);
  void Forget() { left_.clear(); }
  [[nodiscard]] bool Shows(const Place& place) const;
  [[nodiscard]] std::vector<Problem> Of(const std::vector<Problem>& problems) const;

  // The fields follow their question when questions come, go or move.
  void Inserted(int at);
  void Removed(int question);
  void Moved(int from, int to);

 private:
  std::vector<Place> left_;
};

}  // namespace marvolin::authoring
