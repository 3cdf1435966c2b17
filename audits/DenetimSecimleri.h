#pragma once
#include "quality/KaliteSecimleri.h"
