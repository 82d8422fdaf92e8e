#pragma once
// A platform header.
