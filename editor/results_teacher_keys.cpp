/*
 * Turns the teacher's stored secret into the key lookup that reading results needs.
 */
#include "editor/results_window.h"
#include "tool/bank_tool/results_keys.h"
#include "tool/bank_tool/teacher_secret.h"

namespace marvolin::editor {

results::KeyLookup TeacherResultKeys() { return TeacherKeys(LoadTeacherSecret(TeacherSecretFolder())); }

}  // namespace marvolin::editor
