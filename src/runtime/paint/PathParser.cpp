/*
 * Reads SVG path data in one pass and builds a Path. parse() picks the command, run() carries it
 * out, and number(), flag() and point() each consume their own text and move the shared position
 * on, so they must be called in the order of the text. Relative coordinates and smooth curves rely
 * on the state that earlier commands left. The first thing that does not fit throws, and no
 * partial path comes back.
 */
#include "runtime/paint/Path.h"

#include <charconv>
#include <fmt/format.h>

namespace runtime {

namespace {

/// Reads SVG path data from left to right.
class PathParser {
public:
    explicit PathParser(std::string_view data) : m_data(data) {}

    Path parse()
    {
        for (char command = 0; skipSeparators();) {
            // Numbers without a letter repeat the last command. z takes none, so repeating it
            // would never move on; a letter must follow it.
            if (std::isalpha(static_cast<unsigned char>(m_data[m_position])))
                command = m_data[m_position++];
            else if (command == 0 || lower(command) == 'z')
                fail("a command");
            if (m_path.steps().empty() && lower(command) != 'm')
                fail("a move");
            run(command);
            // More points after a move are lines: M0 0 10 0 10 10 moves once and draws two.
            if (lower(command) == 'm')
                command = command == 'm' ? 'l' : 'L';
        }
        return m_path;
    }

private:
    static char lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

    void run(char command)
    {
        const char kind = lower(command);
        const Point current = m_path.currentPoint();
        // Stays fixed for the whole command, so both control points and the end of a relative
        // curve count from its start.
        m_origin = command == kind ? current : Point{};
        // From (10, 10) with the last control at (8, 6) the mirrored one is (12, 14). After
        // another kind of command it is the current point.
        const auto mirrored = [&](std::string_view after) {
            return after.find(m_lastKind) == std::string_view::npos ? current : current * 2 - m_control;
        };
        if (kind == 'm')
            m_path.moveTo(point());
        else if (kind == 'l')
            m_path.lineTo(point());
        else if (kind == 'h')
            m_path.lineTo({m_origin.x + number(), current.y});
        else if (kind == 'v')
            m_path.lineTo({current.x, m_origin.y + number()});
        else if (kind == 'c' || kind == 's')
            cubic(kind == 'c' ? point() : mirrored("cs"));
        else if (kind == 'q' || kind == 't')
            quadratic(kind == 'q' ? point() : mirrored("qt"));
        else if (kind == 'a')
            arc();
        else if (kind == 'z')
            m_path.close();
        else
            fail("a known command");
        m_lastKind = kind;
    }

    void cubic(Point first)
    {
        m_control = point();
        m_path.cubicTo(first, m_control, point());
    }

    void quadratic(Point control)
    {
        // Kept even when mirrored, so a run of t commands goes on mirroring.
        m_control = control;
        m_path.quadTo(control, point());
    }

    void arc()
    {
        // Braces read the numbers from left to right. Function arguments have no such order, so
        // the flags get variables of their own.
        const Point radii{number(), number()};
        const double degrees = number();
        const bool large = flag();
        const bool clockwise = flag();
        m_path.arcTo(radii, degrees, large, clockwise, point());
    }

    Point point() { return m_origin + Point{number(), number()}; }

    double number()
    {
        // from_chars() takes no plus sign.
        if (skipSeparators() && m_data[m_position] == '+')
            ++m_position;
        double value = 0;
        // Reading stops at the first character that does not fit, so 10-5 is two numbers and 1.5.5
        // is 1.5 and 0.5.
        const auto [end, error] = std::from_chars(m_data.data() + m_position, m_data.data() + m_data.size(), value);
        // from_chars() also reads inf and nan, hence the second test.
        if (error != std::errc{} || !std::isfinite(value))
            fail("a number");
        m_position = static_cast<std::size_t>(end - m_data.data());
        return value;
    }

    // Takes one character and needs no separator after it: in a5 5 0 0110 10 the flags are 0 and 1
    // and the arc ends 10, 10 further on.
    bool flag()
    {
        if (!skipSeparators() || (m_data[m_position] != '0' && m_data[m_position] != '1'))
            fail("0 or 1");
        return m_data[m_position++] == '1';
    }

    /// False at the end of the data.
    bool skipSeparators()
    {
        m_position = std::min(m_data.find_first_not_of(" ,\t\r\n", m_position), m_data.size());
        return m_position < m_data.size();
    }

    [[noreturn]] void fail(std::string_view wanted) const
    {
        throw std::invalid_argument(fmt::format("path data: expected {} at character {}", wanted, m_position + 1));
    }

    std::string_view m_data;
    std::size_t m_position = 0;
    Path m_path;
    Point m_origin;
    Point m_control;
    char m_lastKind = 0;
};

} // namespace

Path Path::parse(std::string_view data)
{
    return PathParser(data).parse();
}

} // namespace runtime
