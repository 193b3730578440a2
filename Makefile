# Front end to CMake. `make run` and `make test` install what is missing first.
BUILD   ?= build
JOBS    ?= $(shell nproc)
WERROR  ?= $(if $(CI),ON,OFF)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_WERROR=$(WERROR)

.PHONY: all deps build run test bench soak screenshots clean

all: build

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/dorvex

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/dorvex_bench

# 10,000 calendars opened, stepped and closed in one process.
soak: build
	./$(BUILD)/bench/dorvex_soak 10000

# Pictures of the windows for the README, drawn offscreen.
screenshots: build
	./$(BUILD)/tools/dorvex_screenshots docs

clean:
	rm -rf $(BUILD)
