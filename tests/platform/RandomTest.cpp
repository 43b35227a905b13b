/*
 * Checks the shared random generator. A seed fixes the sequence of Rnd values, all in [0, 1).
 * Scripted values are handed out before the seeded sequence goes on. A fixed reseed makes every
 * Randomize start the same sequence until -1 gives the clock back.
 */
#include "support/TestSupport.h"

#include <vector>

namespace {

using namespace platform;

// Takes n values in order from the shared generator, so each call moves it on by n; a scripted
// value still pending would be among them.
std::vector<double> Draw(int n)
{
    std::vector<double> values;
    for (int i = 0; i < n; ++i) values.push_back(Rnd());
    return values;
}

class RandomTest : public GameTest {};

TEST_F(RandomTest, ASeedGivesTheSameSequenceInsideZeroToOne)
{
    SeedRandom(42);
    const std::vector<double> first = Draw(1000);
    SeedRandom(42);
    EXPECT_EQ(Draw(1000), first);
    for (const double r : first) {
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    SeedRandom(43);
    // Only the first ten values are compared, which is enough to tell two seeds apart.
    EXPECT_NE(Draw(10), std::vector<double>(first.begin(), first.begin() + 10));
    Randomize();
    EXPECT_NE(Draw(10), std::vector<double>(first.begin(), first.begin() + 10));
}

TEST_F(RandomTest, ScriptedValuesComeFirstAndLeaveTheSequenceAlone)
{
    SeedRandom(7);
    const std::vector<double> plain = Draw(3);

    SeedRandom(7);
    ScriptRandom({0.25, 0.999});
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.999);
    // The two scripted values took nothing from the seeded sequence: the next three draws are
    // still the first three after SeedRandom(7).
    EXPECT_EQ(Draw(3), plain);

    // A new script replaces what is left of the old one; an empty one clears it.
    ScriptRandom({0.1, 0.2});
    ScriptRandom({0.3});
    EXPECT_EQ(Rnd(), 0.3);
    ScriptRandom({0.4});
    ScriptRandom({});
    // After the empty script, Rnd comes from the generator again, so the dropped 0.4 is never
    // handed out.
    EXPECT_NE(Rnd(), 0.4);
}

TEST_F(RandomTest, AFixedReseedMakesEveryReseedStartTheSameSequenceUntilTheClockIsGivenBack)
{
    SetRandomizeSeed(11);
    Randomize();
    const std::vector<double> first = Draw(5);
    Randomize();
    EXPECT_EQ(Draw(5), first);
    // Seeding with 11 by hand gives the same five values as a Randomize under the fixed reseed of
    // 11.
    SeedRandom(11);
    EXPECT_EQ(Draw(5), first);
    // -1 hands Randomize back to the clock, so its start no longer repeats the fixed one.
    SetRandomizeSeed(-1);
    Randomize();
    EXPECT_NE(Draw(5), first);
}

}  // namespace
