// A header of a layer that must not include Qt, but does.
#pragma once
// The order of the includes is the fixture's: left as written.
// clang-format off

#include <vector>
#include <QMatrix4x4>
#include <QtGui/qopengl.h>
