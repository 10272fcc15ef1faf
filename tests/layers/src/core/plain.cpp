#include "core/plain.h"
#include "widgets/field.h"
#include <vector>
