#include "results/attempt.h"
