#include <widgets/field.h>
#include "core/plain.h"
