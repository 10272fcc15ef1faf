#include "../widgets/field.h"
#include "plain.h"
