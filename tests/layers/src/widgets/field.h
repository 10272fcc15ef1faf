#pragma once
#include <QLineEdit>
