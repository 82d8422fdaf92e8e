# The Qt application's targets (Qt 6).
