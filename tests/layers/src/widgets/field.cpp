#include "widgets/field.h"
