/*
 * Gives UI tests an engine with an event system, builders for canvases and elements, and pointer
 * input played through frames. The pointer helpers queue an event and then step the engine, so its
 * effects can be checked once they return. Probes attached to elements write into one shared log,
 * which a test takes and compares in order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::test {

// Logs every pointer event it hears as "Name:event".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Keeps a reference, so the log has to outlive the probe.
    explicit PointerProbe(std::vector<std::string>& log) : m_Log(log) {}

    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    // Adds up the movement of the single events, so a test can compare the whole distance dragged
    // however many moves it took.
    void OnDrag(const PointerEventData& data) override {
        Note("drag");
        m_Dragged += data.m_Delta;
    }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

    Vector2 m_Dragged{0.0f};

private:
    void Note(const char* event) { m_Log.push_back(Name() + ":" + event); }
    std::vector<std::string>& m_Log;
};

// A 540x960 window (the headless size) with an event system; canvases scale the 1080x1920
// reference by 0.5, so canvas units are half a pixel.
class UiFixture : public testing::Test {
protected:
    // The screen size is global, so it is set before and restored after a test; one that resizes
    // the window does not affect the next.
    UiFixture() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    ~UiFixture() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    static SceneObject& AddCanvas(const std::string& name, int sortOrder = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetSortOrder(sortOrder);
        object.AddComponent<CanvasScaler>();
        return object;
    }

    // An element anchored at its parent's centre, position and size in canvas units.
    static SceneObject& AddElement(SceneObject& parent, const std::string& name, Vector2 position,
                                   Vector2 size) {
        SceneObject& object = SceneObject::Create(name, &parent.GetNode());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return object;
    }

    // G has to be a component that can be added without arguments. The result is the graphic
    // itself, so callers use GetSceneObject() to hang children under it.
    template <class G>
    static G& AddGraphic(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        return AddElement(parent, name, position, size).AddComponent<G>();
    }

    // Not static like the builders above, because the probe writes to this fixture's log.
    PointerProbe& AddProbe(SceneObject& object) { return object.AddComponent<PointerProbe>(m_Log); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_Engine.StepFixed();
    }
    // Queuing alone delivers nothing; the step does. One step per event also keeps a press, a move
    // and a release in separate frames.
    void Down(Vector2 at) {
        m_Engine.GetInput().QueuePointerDown(at);
        Step();
    }
    void MoveTo(Vector2 at) {
        m_Engine.GetInput().QueuePointerMove(at);
        Step();
    }
    void Up(Vector2 at) {
        m_Engine.GetInput().QueuePointerUp(at);
        Step();
    }
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }
    // Leaves the log empty, so the next call returns just what was logged after this one.
    std::vector<std::string> TakeLog() { return std::exchange(m_Log, {}); }

    std::vector<std::string> m_Log;  // outlives the engine and the probes that write to it
    Engine m_Engine;
    // Members are initialised in declaration order, so the engine already exists when this object
    // is created.
    EventSystem& m_Events = SceneObject::Create("EventSystem").AddComponent<EventSystem>();
};

}  // namespace engine::test
