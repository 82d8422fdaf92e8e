#pragma once
// A view header.
