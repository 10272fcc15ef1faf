/*
 * Includes headers from other folders; f makes one connect call with an empty lambda.
 */
#include "../boxtools/portwindow.h"
#include "../mainwindow/mainwindow.h"
#include "widgets/field.h"
void f() { connect(a, &A::changed, [] {}); }
