# The Qt application's tests.
