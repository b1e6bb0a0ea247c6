#pragma once
// One running program: its default form instances and its module-level state,
// created on first use and all let go together when the program ends (or a test
// starts the next one).
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace tk {

class Form;

class Program {
public:
    static Program &current();
    // Forgets the running program: every form unloaded, every module state dropped.
    static void reset();

    QString name; // the deliverable this process runs

    template <class T> T &state() {
        auto &slot = m_states[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void *p) { delete static_cast<T *>(p); });
        return *static_cast<T *>(slot.get());
    }
    // The state of that type if the program has made it, without making it.
    template <class T> T *findState() const {
        const auto it = m_states.find(std::type_index(typeid(T)));
        return it == m_states.end() ? nullptr : static_cast<T *>(it->second.get());
    }
    template <class F> F &form() {
        auto &slot = m_forms[std::type_index(typeid(F))];
        if (!slot) {
            auto *f = new F();
            slot = std::shared_ptr<Form>(f);
            m_order.push_back(f);
        }
        return *static_cast<F *>(slot.get());
    }
    const std::vector<Form *> &forms() const { return m_order; }

    // Everything alive in the program, last shown first: where input goes.
    std::vector<Form *> loadedForms() const;
    Form *activeForm() const;
    void noteShown(Form *f);
    void noteGone(Form *f);

    ~Program();

private:
    std::map<std::type_index, std::shared_ptr<void>> m_states;
    std::map<std::type_index, std::shared_ptr<Form>> m_forms;
    std::vector<Form *> m_order;
    std::vector<Form *> m_zorder; // shown forms, topmost last
};

template <class T> T &state() { return Program::current().state<T>(); }
template <class F> F &form() { return Program::current().form<F>(); }

// Runs a deliverable as the process's program: Italian number texts, the design
// fonts, the start function, then the event loop.
int runProgram(int argc, char **argv, const QString &name, const std::function<void()> &start);
// Prepares the application object the same way for programs and tests.
void prepareApplication();

} // namespace tk
