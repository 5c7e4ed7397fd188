/*
 * Turns the teacher's secret into a lookup that derives a test's key from the test's name when the
 * key id asked for is the secret's own.
 */
#include "tool/bank_tool/results_keys.h"

#include <utility>

#include "results/test_key.h"

namespace marvolin {

results::KeyLookup TeacherKeys(std::optional<TeacherSecret> secret) {
  std::optional<std::string> id;
  if (secret) {
    // Taken before the secret is moved into the lambda below.
    id = results::SecretId(*secret);
  }
  return [secret = std::move(secret), id = std::move(id)](std::string_view key_id,
                                                          std::string_view test_name) -> std::optional<results::Key> {
    if (!secret || key_id != *id) {
      return std::nullopt;
    }
    return results::DeriveTestKey(*secret, test_name);
  };
}

}  // namespace marvolin
