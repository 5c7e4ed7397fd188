#include "authoring/problem_order.h"

#include <tuple>

namespace marvolin::authoring {
namespace {

int Rank(Field field) {
  switch (field) {
    case Field::kTest:
      return 0;
    case Field::kSettings:
      return 1;
    case Field::kResults:
      return 2;
    case Field::kText:
      return 3;
    case Field::kCorrect:
    case Field::kOption:
      return 4;
    case Field::kExplanation:
      return 5;
    case Field::kImage:
      return 6;
    case Field::kImageDescription:
      return 7;
  }
  return 0;
}

}  // namespace

bool ReadsBefore(const Place& a, const Place& b) {
  // The key's fault stands with the options, before the first.
  const auto item = [](const Place& p) { return p.field == Field::kCorrect ? 0 : p.item; };
  return std::tuple(a.question, Rank(a.field), item(a)) < std::tuple(b.question, Rank(b.field), item(b));
}

std::optional<std::size_t> NextProblem(const std::vector<Problem>& problems, const Place& from, bool forward) {
  std::optional<std::size_t> best;
  std::optional<std::size_t> round;  // the first (or last) of all, where the search goes round
  for (std::size_t k = 0; k < problems.size(); ++k) {
    const Place& at = problems[k].place;
    const bool beyond = forward ? ReadsBefore(from, at) : ReadsBefore(at, from);
    // The nearest beyond the place: for ties, the first in the list.
    if (beyond &&
        (!best || (forward ? ReadsBefore(at, problems[*best].place) : ReadsBefore(problems[*best].place, at)))) {
      best = k;
    }
    if (!round || (forward ? ReadsBefore(at, problems[*round].place) : ReadsBefore(problems[*round].place, at))) {
      round = k;
    }
  }
  return best ? best : round;
}

}  // namespace marvolin::authoring
