/*
 * Turns the command line into ProgramOptions in one pass, then checks that the options fit
 * together. Values are checked as they are read, and the first fault ends the parse with a message
 * and no options. Apart from help, no option names the mode: an art file with a symbol selects the
 * viewer, and otherwise the default, the game, stands.
 */
#include "app/ProgramOptions.h"

#include <charconv>

namespace app {

namespace {

constexpr int kMaxSide = 16384;

// The text must be a number from end to end, so from_chars has to succeed and also stop at the
// last character. "12" gives 12 and "-3" gives -3, while "12a", "+5", an empty text and a number
// too large for int give none.
std::optional<int> wholeNumber(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Splits at the first lowercase x: "800x600" gives 800 and 600, while "800x600x2" fails because
// "600x2" is no whole number. Width and height are written after both sides pass, so a refused
// size leaves them as they were.
bool parseSize(const std::string& text, int& width, int& height)
{
    std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    auto w = wholeNumber(text.substr(0, x));
    auto h = wholeNumber(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
        return false;
    width = *w;
    height = *h;
    return true;
}

} // namespace

std::string ProgramOptions::usage()
{
    return "Usage:\n"
           "  girlgames [--size WxH] [--device NAME]\n"
           "      Starts the game.\n"
           "  girlgames --art FILE --symbol NAME [--look N] [--size WxH] [--png OUT]\n"
           "      Shows one symbol of an art library (.json or .cbor), fitted to the window.\n"
           "      --look N     the look to show (default: the symbol's starting look)\n"
           "      --size WxH   the picture's size with --png\n"
           "      --png OUT    draws into a PNG file instead of opening a window\n"
           "  girlgames --help\n"
           "      Shows this text.\n"
           "\n"
           "  --size WxH            the window's size in pixels (default 800x600)\n"
           "  --device NAME         what the device says of its maker, e.g. Android (default: the system's name)\n";
}

ParsedOptions parseProgramOptions(const std::vector<std::string>& arguments)
{
    ProgramOptions options;
    // Kept apart from the values, so that --png with an empty name still counts as given.
    bool lookGiven = false, pngGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help returns at once and later arguments are not looked at, but a fault in an earlier
        // one has already ended the parse.
        if (argument == "--help" || argument == "-h") {
            options.mode = ProgramOptions::Mode::Help;
            return {options, {}};
        }
        // Moves i on to the value, and the loop's own step then passes it. The next argument is
        // taken whatever it looks like: after "--art", a "--symbol" becomes the file name.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        std::optional<std::string> v;
        if (argument == "--art" || argument == "--symbol" || argument == "--look" || argument == "--png" ||
            argument == "--size" || argument == "--device") {
            v = value();
            if (!v)
                return {std::nullopt, argument + " needs a value"};
        } else {
            return {std::nullopt, "unknown option '" + argument + "'"};
        }
        // A repeated option overwrites the earlier value, so the last one counts.
        if (argument == "--art") {
            options.artFile = *v;
        } else if (argument == "--symbol") {
            options.symbol = *v;
        } else if (argument == "--look") {
            auto look = wholeNumber(*v);
            if (!look || *look < 1)
                return {std::nullopt, "--look needs a look number from 1 up, not '" + *v + "'"};
            options.look = *look;
            lookGiven = true;
        } else if (argument == "--png") {
            options.pngFile = *v;
            pngGiven = true;
        } else if (argument == "--size") {
            if (!parseSize(*v, options.width, options.height))
                return {std::nullopt, "--size needs WIDTHxHEIGHT in pixels, 1 to " + std::to_string(kMaxSide) +
                                          " each, not '" + *v + "'"};
        } else if (argument == "--device") {
            options.manufacturer = *v;
        }
    }

    // Either name alone is refused, so the viewer mode has both. With neither, --look or --png is
    // an error instead of being silently ignored.
    if (!options.artFile.empty() || !options.symbol.empty()) {
        if (options.artFile.empty())
            return {std::nullopt, "--symbol needs --art FILE"};
        if (options.symbol.empty())
            return {std::nullopt, "--art needs --symbol NAME"};
        options.mode = ProgramOptions::Mode::ArtViewer;
    } else if (lookGiven || pngGiven) {
        return {std::nullopt, "--look and --png belong to the art viewer: give --art FILE --symbol NAME"};
    }
    return {options, {}};
}

} // namespace app
