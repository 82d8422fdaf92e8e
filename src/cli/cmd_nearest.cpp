// orvanta-cli nearest: the directory city nearest to a place.
#include "calc/prayer_calc.hpp"
#include "cli.hpp"
#include "command.hpp"

namespace orv::cli {

namespace {

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const double lat = args.latitude();
    const double lon = args.longitude();
    const Record r = shipped_calc(err).city_directory().find_nearest_city(lat, lon);
    if (args.flag("json")) {
        print_json(out, r);
    } else {
        print_table(out, r,
                    {{"country", Shown::Plain},
                     {"city", Shown::Plain},
                     {"lat", Shown::Plain},
                     {"lon", Shown::Plain},
                     {"dist", Shown::Plain}});
    }
    // An empty directory has no nearest city: say so through the exit code too.
    return r["city"].is_null() ? kExitErrorRecord : kExitOk;
}

}  // namespace

Command nearest_command() {
    Command c;
    c.name = "nearest";
    c.summary = "the directory city nearest to a place (distance in km)";
    c.options = {lat_option(), lon_option()};
    c.run = run;
    return c;
}

}  // namespace orv::cli
