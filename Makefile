# The two commands: `make run` builds and starts vedudav, `make test` builds and runs
# every test. Both install what is missing first (scripts/install-deps.sh).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test deps configure clean dos run-dos

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vedudav

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# VEDUDAV.EXE, the real-mode DOS program: $(BUILD)/dos/VEDUDAV.EXE; run-dos starts it in
# DOSBox (a window, so only where a display is available), with the report written next
# to it.
dos: configure
	cmake --build $(BUILD) --target vedudav_dos -j $(JOBS)

run-dos: dos
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "run-dos needs a display for the DOSBox window; $(BUILD)/dos/VEDUDAV.EXE is built"; exit 1; fi
	dosbox -c "mount c \"$(abspath $(BUILD))/dos\"" -c "c:" -c "VEDUDAV.EXE"

clean:
	rm -rf $(BUILD)
