/*
 * Checks the life cycle of components, the comparison of bound methods and the undoing of a failed
 * startup. Probes and startup steps append marks to one shared journal, and its text then proves
 * the order of the calls. Tests that read the journal clear it first, since it outlives each of
 * them.
 */
#include "platform/core/component.h"

#include <gtest/gtest.h>

#include "platform/core/startup.h"

namespace {

std::string journal;

class TProbe : public TComponent {
public:
    TProbe(TComponent* owner, char letter) : TComponent(owner), FLetter(letter) {}
    void Ping(TObject*) { Note('!'); }
    void Pong(TObject*) { Note('?'); }

private:
    void AfterConstruction() override { Note('+'); }
    void Loaded() override { Note('='); }
    void BeforeDestruction() override { Note('-'); }
    // Each note is a mark and the probe's letter, so "+a" says that a was constructed.
    void Note(char what) { journal += {what, FLetter}; }

    char FLetter;
};

TEST(Component, ATreeLoadsChildrenFirstAndEndsInReverse) {
    journal.clear();
    auto root = CreateOwned<TProbe>('r');
    root->BeginLoading();
    auto* first = Create<TProbe>(root.get(), 'a');
    Create<TProbe>(root.get(), 'b');
    EXPECT_TRUE(first->IsLoading());
    root->EndLoading();
    EXPECT_FALSE(first->IsLoading());
    root.reset();
    // Loaded reaches a and b before their owner r. On destruction the owner is told first, then
    // its children, the last created before the first.
    EXPECT_EQ(journal, "+r+a+b=a=b=r-r-b-a");
}

TEST(Component, AFreedComponentLeavesItsOwnerAndItsWatchers) {
    const auto root = CreateOwned<TProbe>('r');
    const TWatched<TProbe> watched = Create<TProbe>(root.get(), 'a');
    watched->SetName(L"Knob");
    // The lookup ignores case.
    EXPECT_EQ(root->FindComponent(L"KNOB"), watched.Get());
    Free(watched);
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_TRUE(root->Components().empty());
}

TEST(Method, IsEqualOnlyForTheSameObjectAndMember) {
    TProbe a(nullptr, 'a'), b(nullptr, 'b');
    const TNotifyEvent event = Bind<&TProbe::Ping>(&a);
    EXPECT_EQ(event, Bind<&TProbe::Ping>(&a));
    EXPECT_NE(event, Bind<&TProbe::Ping>(&b));
    EXPECT_NE(event, Bind<&TProbe::Pong>(&a));
    journal.clear();
    event.Fire(nullptr);
    // An event bound to nothing may be fired and does nothing, so the journal holds a single ping.
    TNotifyEvent().Fire(nullptr);
    EXPECT_EQ(journal, "!a");
}

TEST(Startup, AFailingStepUndoesThoseBeforeIt) {
    journal.clear();
    const TStartupStep steps[] = {
        {[] { journal += "+a"; }, [] { journal += "-a"; }},
        {nullptr, [] { journal += "-b"; }},
        {[] { throw std::runtime_error("no"); }, [] { journal += "-c"; }},
    };
    EXPECT_THROW(TStartupSequence{steps}, std::runtime_error);
    // The second step has no start action and is still undone. The third threw, so its own undo
    // does not run.
    EXPECT_EQ(journal, "+a-b-a");
}

}  // namespace
