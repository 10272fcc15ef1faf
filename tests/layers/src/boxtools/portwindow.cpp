#include "boxtools/portwindow.h"
