#pragma once
// The windows' precompiled header with the test frameworks, built once for every test binary.
#include "platform/pch.h"
#include <QtTest/QTest>
#include <gtest/gtest.h>
