/*
 * Remembers the fields that have been left and picks out the problems that belong to them. Places
 * go through FieldOf both when they are remembered and when they are asked about, so the two sides
 * compare alike. Questions are known only by number, so Inserted, Removed and Moved have to follow
 * each such change of the bank, or the marks would pass to other questions.
 */
#include "authoring/faults_shown.h"

#include <algorithm>
#include <iterator>

namespace marvolin::authoring {
namespace {

// A fault of the question as a whole shows with its text; one of the options
// as a whole (their number) with any option, as does the key's.
Place FieldOf(const Place& place) {
  if (place.field == Field::kTest && place.question > 0) {
    return {place.question, Field::kText, 0};
  }
  if (place.field == Field::kOption || place.field == Field::kCorrect) {
    return place;
  }
  return {place.question, place.field, 0};
}

bool Covers(const Place& left, const Place& fault) {
  if (left.question != fault.question) {
    return false;
  }
  const bool options = fault.field == Field::kOption || fault.field == Field::kCorrect;
  // A fault in option 2 itself shows only once option 2 has been left.
  if (options && (fault.item == 0 || fault.field == Field::kCorrect)) {
    return left.field == Field::kOption || left.field == Field::kCorrect;
  }
  return left == fault;
}

}  // namespace

void FaultsShown::Left(const Place& place) {
  const Place field = FieldOf(place);
  if (std::find(left_.begin(), left_.end(), field) == left_.end()) {
    left_.push_back(field);
  }
}

void FaultsShown::ShowAll(const std::vector<Problem>& problems) {
  for (const Problem& problem : problems) {
    Left(problem.place);
  }
}

bool FaultsShown::Shows(const Place& place) const {
  const Place fault = FieldOf(place);
  return std::any_of(left_.begin(), left_.end(), [&fault](const Place& left) { return Covers(left, fault); });
}

std::vector<Problem> FaultsShown::Of(const std::vector<Problem>& problems) const {
  std::vector<Problem> shown;
  std::copy_if(problems.begin(), problems.end(), std::back_inserter(shown),
               [this](const Problem& problem) { return Shows(problem.place); });
  return shown;
}

void FaultsShown::Inserted(int at) {
  for (Place& place : left_) {
    if (place.question >= at) {
      ++place.question;
    }
  }
}

void FaultsShown::Removed(int question) {
  // Erased before the renumbering; otherwise the next question would take over this number and
  // lose its marks as well.
  std::erase_if(left_, [question](const Place& place) { return place.question == question; });
  for (Place& place : left_) {
    if (place.question > question) {
      --place.question;
    }
  }
}

// Renumbers as the bank's own move does: for 2 to 4, question 2 becomes 4, 3 becomes 2 and 4
// becomes 3. The branches exclude each other, so no place is shifted twice.
void FaultsShown::Moved(int from, int to) {
  for (Place& place : left_) {
    if (place.question == from) {
      place.question = to;
    } else if (from < to && place.question > from && place.question <= to) {
      --place.question;
    } else if (to < from && place.question >= to && place.question < from) {
      ++place.question;
    }
  }
}

}  // namespace marvolin::authoring
