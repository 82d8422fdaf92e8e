// Any bytes as the angle table: the reader and every lookup must stay defined.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/angle_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::AngleTable table([](std::string_view) {});
    table.read_angle_table(std::string_view(reinterpret_cast<const char*>(data), size));
    if (table.latitude_keys().empty()) return 0;
    for (const double lat : {-75.0, -41.2, 0.0, 41.25, 55.0, 66.0, 89.9}) {
        for (const int month : {0, 1, 6, 12, 13}) {
            (void)table.lookup_csv_angle(lat, month, "fajr");
            (void)table.nearest_latitude_method(lat, month, "isha", "cografi");
            (void)table.nearest_latitude_method(lat, month, "fajr", "dinamik");
            (void)table.find_dynamic_nearest_latitude(lat, month, "fajr", true);
            (void)table.adaptive_region_bias(lat, month, "isha");
        }
    }
    return 0;
}
